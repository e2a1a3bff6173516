/*
 * Exercises the whole terrain: the grid it builds, the cells a clip reaches, and the contours,
 * mesh and colliders left after digging. A clipper is initialized with its terrain, and clip()
 * then leads to executeClip, which picks cells from the clipper's bounds and asks it about each
 * one. The main check compares two independent results, the signed area of a block's contours and
 * the area of its front triangles, which must agree. Contours are integers at 100000 to a unit, so
 * contour areas are divided by 1e10.
 */
#include "game/terrain/DestructibleTerrain.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics2d/Rigidbody2D.h"
#include "engine/services/Log.h"
#include "game/terrain/AwakeCircleClipper.h"
#include "game/terrain/BaseClipper.h"
#include "game/terrain/VectorEx.h"
#include "tests/game/terrain/TerrainFixture.h"

using engine::Vector2;
using terraintest::makeTerrain;
using terraintest::TerrainTest;

namespace {

// Signed shoelace area in scaled units: positive for a counter-clockwise outline, negative for a
// clockwise hole, so summing a block's contours gives the ground left. For an empty polygon j
// wraps around, but the loop never runs and the result is 0.
double area(const IntPolygon& p) {
  double a = 0.0;
  for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += double(p[j].X) * double(p[i].Y) - double(p[i].X) * double(p[j].Y);
  return a * 0.5;
}

// Adds up only triangles whose three corners lie at z = 0, the front face; a triangle with a
// corner at another depth is passed over. Areas are absolute, so ground covered twice shows up as
// too much instead of cancelling out.
double meshFrontArea(const engine::Mesh& mesh) {
  double a = 0.0;
  for (std::size_t k = 0; k + 2 < mesh.triangles.size(); k += 3) {
    auto A = mesh.vertices[mesh.triangles[k]], B = mesh.vertices[mesh.triangles[k + 1]], C = mesh.vertices[mesh.triangles[k + 2]];
    if (A.z != 0.f || B.z != 0.f || C.z != 0.f) continue;
    a += std::abs((double(B.x) - A.x) * (double(C.y) - A.y) - (double(B.y) - A.y) * (double(C.x) - A.x)) * 0.5;
  }
  return a;
}

// Records which cells the terrain asks about.
struct RecordingClip : VornCore::BaseClipper {
  ClipBounds bounds;
  std::vector<Vector2> asked;
  ClipBounds GetBounds() override { return bounds; }
  bool CheckBlockOverlapping(Vector2 p, float) override {
    asked.push_back(p);
    return false;
  }
};

TEST_F(TerrainTest, GridTableOfIndicesNamesCornersAndBorderLines) {
  struct Row {
    float blockSize;
    int x, y;
    std::int64_t S;
  };
  for (Row r : {Row{1.f, 0, 0, 100000}, Row{1.f, 3, 2, 100000}, Row{1.f, 9, 9, 100000}, Row{0.7f, 0, 0, 70000},
                Row{0.7f, 3, 2, 70000}, Row{0.7f, 9, 9, 70000}}) {
    SCOPED_TRACE(testing::Message() << "block " << r.blockSize << " cell " << r.x << "," << r.y);
    engine::SceneRuntime rt;
    DestructibleTerrain* t = makeTerrain(rt, r.blockSize);
    ASSERT_EQ(t->blockSizeScaled(), r.S);
    // Blocks are stored row by row, so cell (3, 2) is at index 23, while its name puts the row
    // first: DestructableBlock_2_3.
    DestructibleBlock* block = t->blocks()[std::size_t(r.x + r.y * 10)].get();
    EXPECT_EQ(block->gameObject().name(), "DestructableBlock_" + std::to_string(r.y) + "_" + std::to_string(r.x));
    const std::int64_t S = r.S;
    // Corners run top left, bottom left, bottom right, top right, which is counter-clockwise and
    // gives a positive area. With S = 70000, cell (3, 2) spans x from 210000 to 280000 and y from
    // 140000 to 210000.
    IntPolygon expected{{r.x * S, (r.y + 1) * S}, {r.x * S, r.y * S}, {(r.x + 1) * S, r.y * S}, {(r.x + 1) * S, (r.y + 1) * S}};
    EXPECT_EQ(block->Polygons(), IntPolygons{expected});
    t->UpdateBlockBounds(r.x, r.y);
    IntPoint lo = t->blockSimplification().currentLowerPoint, hi = t->blockSimplification().currentUpperPoint;
    // On the terrain's outer sides the border is moved off the cell: to -S at the low end, and to
    // 11 * S at the high end, where the cell stops at 10 * S. Points on the outer outline
    // therefore lie on no border and are treated as free contour, while inner sides keep their
    // exact line.
    EXPECT_EQ(lo, (IntPoint{S * (r.x == 0 ? -1 : r.x), S * (r.y == 0 ? -1 : r.y)}));
    EXPECT_EQ(hi, (IntPoint{S * (r.x == 9 ? 11 : r.x + 1), S * (r.y == 9 ? 11 : r.y + 1)}));
  }
  // Block sizes whose float products miss the integer border lines by one unit: corners still
  // lie on them, so neighbouring cells share their seams exactly.
  for (float blockSize : {0.35f, 0.45f, 0.9f}) {
    engine::SceneRuntime rt;
    DestructibleTerrain* t = makeTerrain(rt, blockSize);
    const std::int64_t S = t->blockSizeScaled();
    for (const auto& block : t->blocks())
      for (const IntPoint& p : block->Polygons().front()) {
        EXPECT_EQ(p.X % S, 0) << blockSize;
        EXPECT_EQ(p.Y % S, 0) << blockSize;
      }
  }
  engine::SceneRuntime rt;
  DestructibleTerrain* t = makeTerrain(rt, 1.f);
  EXPECT_FLOAT_EQ(t->width(), 10.f);
  EXPECT_EQ(t->getComponent<VornCore::DynamicCameraData>()->leftBottom, (engine::Vector3{-5.f, 0.f, 0.f}));
  // The capture has to exist before the second initialize() to see its message.
  engine::Log::Capture capture;
  t->initialize();
  EXPECT_TRUE(capture.contains("[DestructibleTerrain::initialize] Already initialized. Ignored!"));
}

TEST_F(TerrainTest, BoundsChooseTheCellsExamined) {
  DestructibleTerrain* t = makeTerrain(runtime, 1.f);
  auto clip = runtime.createObject("Rec")->addComponent<RecordingClip>();
  clip->initialize(*t);
  struct Row {
    Vector2 lo, hi;
    std::size_t cells;
  };
  // Row by row: bounds partly below zero are cut to cell 0; bounds wholly outside give no cell; an
  // upper bound of exactly 2 still takes in cell 2, so 1 to 2 and 1 to 2.5 give 2 x 2 cells;
  // bounds past the far end are cut to cell 9; and NaN must select nothing.
  for (Row r : {Row{{-0.5f, -0.5f}, {0.4f, 0.4f}, 1}, Row{{-3.f, -3.f}, {-1.5f, -1.5f}, 0}, Row{{1.f, 1.f}, {2.f, 2.5f}, 4},
                Row{{9.5f, 9.5f}, {30.f, 30.f}, 1}, Row{{NAN, 0.f}, {1.f, 1.f}, 0}}) {
    clip->asked.clear();
    clip->bounds = {r.lo, r.hi};
    t->executeClip(*clip);
    EXPECT_EQ(clip->asked.size(), r.cells) << r.lo.x << "," << r.lo.y;
  }
  // Rectangles that share just an edge count as colliding, unlike the strict circle test below.
  EXPECT_TRUE(VornCore::BaseClipper::hasRectangleCollision({0, 0, 1, 1}, {1, 0, 1, 1}));
  EXPECT_FALSE(VornCore::BaseClipper::hasRectangleCollision({0, 0, 1, 1}, {1.01f, 0, 1, 1}));
}

TEST_F(TerrainTest, CircleOverlapIsStrict) {
  DestructibleTerrain* t = makeTerrain(runtime, 1.f);
  engine::GameObject* o = runtime.createObject("C");
  o->transform().setPosition({2.f, 0.5f, 0.f});
  auto circle = o->addComponent<AwakeCircleClipper>();
  circle->initialize(*t);
  circle->setRadius(1.f);
  // The circle's centre is at x = 2 and the block's at 3.5, so the distance 1.5 equals half the
  // block plus the radius, 0.5 + 1. Touching is not overlap; at 3.49 the distance is 1.49 and it
  // is.
  EXPECT_FALSE(circle->CheckBlockOverlapping({3.5f, 0.5f}, 1.f)) << "exactly s/2 + r away";
  EXPECT_TRUE(circle->CheckBlockOverlapping({3.49f, 0.5f}, 1.f));
}

TEST_F(TerrainTest, CircleAcrossFourCellsSharesSeamsAndKeepsArea) {
  for (float blockSize : {1.f, 0.7f}) {
    SCOPED_TRACE(blockSize);
    engine::SceneRuntime rt;
    engine::Physics2D ph(rt);
    DestructibleTerrain* t = makeTerrain(rt, blockSize, 10, 2.f);
    engine::GameObject* o = rt.createObject("Dig");
    // Grid corner (5, 5) is where cells 4 and 5 meet on both axes. A radius of 0.6 blocks keeps
    // the dig within those four cells.
    o->transform().setPosition({5.f * blockSize, 5.f * blockSize, 0.f});
    auto circle = o->addComponent<AwakeCircleClipper>();
    circle->segmentCount = 24;
    circle->initialize(*t);
    circle->setRadius(0.6f * blockSize);
    circle->clip();

    const std::int64_t seam = 5 * t->blockSizeScaled();
    double total = 0.0;
    std::size_t vertexCount = 0;
    std::vector<IntPoint> onSeamX[2];
    for (int x = 4; x <= 5; ++x)
      for (int y = 4; y <= 5; ++y) {
        DestructibleBlock* b = t->block(x, y);
        double contour = 0.0;
        for (const IntPolygon& p : b->Polygons()) {
          contour += area(p);
          vertexCount += p.size();
          // Keeps only points strictly between the ends of the lower seam, where the circle
          // crosses it. The cells' own corners are left out, and the cells with y = 5 add nothing
          // because their points start at the seam's upper end.
          for (const IntPoint& q : p)
            if (q.X == seam && q.Y > 4 * t->blockSizeScaled() && q.Y < seam) onSeamX[x - 4].push_back(q);
        }
        total += contour;
        EXPECT_NEAR(meshFrontArea(*b->Mesh()), contour / 1e10, 1e-4) << x << "," << y;
        for (auto& c : b->Colliders())
          for (Vector2 p : c->points()) {
            // The grid corner is the centre of the dig, so no collider may still pass through it.
            bool inside = std::abs(p.x - 5.f * blockSize) < 1e-6f && std::abs(p.y - 5.f * blockSize) < 1e-6f;
            EXPECT_FALSE(inside);
          }
        for (auto& c : b->Colliders()) {
          const auto& pts = c->points();
          for (std::size_t i = 1; i < pts.size(); ++i) {
            // Looks for a segment running along a seam: both ends share a coordinate, and that
            // coordinate, turned back into scaled integers, is the seam itself. Such a segment
            // would be a wall inside ground that continues into the next cell.
            bool onSeam = (pts[i].x == pts[i - 1].x && VectorEx::ToVector2i(pts[i]).X == seam) ||
                          (pts[i].y == pts[i - 1].y && VectorEx::ToVector2i(pts[i]).Y == seam);
            EXPECT_FALSE(onSeam) << "collider segment on a seam";
          }
        }
      }
    // Each cell walks its contour in its own order, so the points are sorted by Y before the two
    // sides are compared.
    std::sort(onSeamX[0].begin(), onSeamX[0].end(), [](auto a, auto b) { return a.Y < b.Y; });
    std::sort(onSeamX[1].begin(), onSeamX[1].end(), [](auto a, auto b) { return a.Y < b.Y; });
    EXPECT_FALSE(onSeamX[0].empty());
    EXPECT_EQ(onSeamX[0], onSeamX[1]) << "neighbours share bit-identical seam points";
    double S = double(t->blockSizeScaled());
    double r = 0.6 * S;
    // Area of a regular 24-sided polygon, n / 2 * r * r * sin(2 * pi / n). For S = 100000, r is
    // 60000 and the area about 1.118e10, which leaves about 2.882e10 of the four cells' 4e10.
    double polygonArea = 0.5 * 24 * r * r * std::sin(2 * M_PI / 24);
    // Moving one vertex by a unit changes the area by at most half the distance between its
    // neighbours, under 0.71 * S within a cell. One S per vertex therefore leaves room for
    // rounding to whole units.
    EXPECT_NEAR(total, 4 * S * S - polygonArea, double(vertexCount) * S);
  }
}

// A point is covered when it is on the same side of all three edges of some front triangle. Both
// windings are accepted, and a point exactly on an edge counts as covered, so points tested for
// being open must lie clear of the hole's rim.
bool frontCovers(const engine::Mesh& mesh, Vector2 p) {
  for (std::size_t k = 0; k + 2 < mesh.triangles.size(); k += 3) {
    auto A = mesh.vertices[mesh.triangles[k]], B = mesh.vertices[mesh.triangles[k + 1]], C = mesh.vertices[mesh.triangles[k + 2]];
    if (A.z != 0.f || B.z != 0.f || C.z != 0.f) continue;
    auto side = [&](engine::Vector3 u, engine::Vector3 v) { return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x); };
    float a = side(A, B), b = side(B, C), c = side(C, A);
    if ((a >= 0.f && b >= 0.f && c >= 0.f) || (a <= 0.f && b <= 0.f && c <= 0.f)) return true;
  }
  return false;
}

TEST_F(TerrainTest, HolesWhollyInsideOneBlockAreOpenInTheFrontFace) {
  struct Dig {
    Vector2 at;
    float radius;
  };
  // All digs stay inside cell (1, 1), which spans 1 to 2 on both axes, and the three in the second
  // case are far enough apart not to merge, so each leaves a hole of its own.
  const std::vector<std::vector<Dig>> cases{
      {{{1.5f, 1.5f}, 0.25f}},
      {{{1.3f, 1.3f}, 0.12f}, {{1.7f, 1.7f}, 0.12f}, {{1.7f, 1.25f}, 0.1f}},
  };
  for (const auto& digs : cases) {
    SCOPED_TRACE(digs.size());
    // A fresh runtime for each case keeps one case's digs out of the next.
    engine::SceneRuntime rt;
    engine::Physics2D ph(rt);
    DestructibleTerrain* t = makeTerrain(rt, 1.f, 3);
    engine::GameObject* o = rt.createObject("Dig");
    auto circle = o->addComponent<AwakeCircleClipper>();
    circle->segmentCount = 16;
    circle->initialize(*t);
    for (const Dig& d : digs) {
      o->transform().setPosition({d.at.x, d.at.y, 0.f});
      circle->setRadius(d.radius);
      circle->clip();
    }
    DestructibleBlock* b = t->block(1, 1);
    double holes = 0.0;
    std::size_t holeCount = 0;
    for (const IntPolygon& p : b->Polygons())
      if (area(p) < 0.0) {
        holes -= area(p) / 1e10;
        ++holeCount;
      }
    ASSERT_EQ(holeCount, digs.size());
    EXPECT_NEAR(meshFrontArea(*b->Mesh()), 1.0 - holes, 1e-5);
    for (const Dig& d : digs) EXPECT_FALSE(frontCovers(*b->Mesh(), d.at)) << d.at.x << "," << d.at.y;
    // A corner far from the digs must still be covered; without this, an empty mesh would pass the
    // checks for open holes.
    EXPECT_TRUE(frontCovers(*b->Mesh(), {1.05f, 1.95f}));
    // Each hole has its own closed collider loop.
    ASSERT_EQ(b->Colliders().size(), digs.size());
    for (auto& c : b->Colliders()) EXPECT_EQ(c->points().front(), c->points().back());
  }
}

// A fixed terrain-space polygon, clipped into every cell its bounds reach.
struct PolygonClip : VornCore::BaseClipper {
  IntPolygon polygon;
  const IntPolygon& GetVertices() override { return polygon; }
  ClipBounds GetBounds() override {
    // Starts inverted so that the first point sets both corners. With no points the bounds stay
    // inverted, lower above upper.
    Vector2 lower{1e30f, 1e30f}, upper{-1e30f, -1e30f};
    for (const IntPoint& p : polygon) {
      Vector2 v = VectorEx::ToVector2f(p);
      lower = {std::min(lower.x, v.x), std::min(lower.y, v.y)};
      upper = {std::max(upper.x, v.x), std::max(upper.y, v.y)};
    }
    return {lower, upper};
  }
  bool CheckBlockOverlapping(Vector2, float) override { return true; }
};

// Holes that touch the outer outline at a vertex: the front face covers exactly the ground.
TEST_F(TerrainTest, HolesTouchingTheOutlineAtAVertexAreOpenInTheFrontFace) {
  // Points run top, left, bottom, right, so the first is the top tip. diamond(150000, 140000,
  // 10000) has its top at (150000, 150000), exactly the notch's tip, and its bottom at y = 130000,
  // where the next diamond begins.
  auto diamond = [](std::int64_t x, std::int64_t y, std::int64_t r) {
    return IntPolygon{{x, y + r}, {x - r, y}, {x, y - r}, {x + r, y}};
  };
  const std::vector<std::vector<IntPolygon>> cases{
      // A notch down from the top edge, and a diamond hanging from its tip.
      {{{140000, 210000}, {150000, 150000}, {160000, 210000}}, diamond(150000, 140000, 10000)},
      // Two diamonds hanging one under the other from the tip.
      {{{140000, 210000}, {150000, 150000}, {160000, 210000}}, diamond(150000, 140000, 10000),
       diamond(150000, 120000, 10000)},
      // A notch in from the left edge, a diamond touching its tip from the right.
      {{{90000, 140000}, {130000, 150000}, {90000, 160000}}, diamond(140000, 150000, 10000)},
  };
  for (std::size_t c = 0; c < cases.size(); ++c) {
    SCOPED_TRACE(c);
    engine::SceneRuntime rt;
    engine::Physics2D ph(rt);
    DestructibleTerrain* t = makeTerrain(rt, 1.f, 3);
    auto dig = rt.createObject("Dig")->addComponent<PolygonClip>();
    dig->initialize(*t);
    // The cuts are made one after another, so a later diamond meets an outline the notch has
    // already changed.
    for (const IntPolygon& cut : cases[c]) {
      dig->polygon = cut;
      dig->clip();
    }
    DestructibleBlock* b = t->block(1, 1);
    double ground = 0.0;
    for (const IntPolygon& p : b->Polygons()) ground += area(p) / 1e10;
    EXPECT_NEAR(meshFrontArea(*b->Mesh()), ground, 1e-6);
    for (const IntPolygon& cut : cases[c]) {
      // A weighted mean of three corners with weights 0.25, 0.25 and 0.5 always falls inside their
      // triangle. For the first notch it is (1.525, 1.95). The check below leaves out points
      // beyond the cell's left or top border, since this block's mesh cannot speak for them.
      Vector2 inside = VectorEx::ToVector2f(cut[0]) * 0.25f + VectorEx::ToVector2f(cut[1]) * 0.25f +
                       VectorEx::ToVector2f(cut[2]) * 0.5f;
      if (inside.y < 2.f && inside.x > 1.f) {
        EXPECT_FALSE(frontCovers(*b->Mesh(), inside)) << inside.x << "," << inside.y;
      }
    }
  }
}

// Contours the polygon library gives for digs on a grid of round numbers: points in line with an
// ear's cut, holes touching the outline mid-edge or at their first point, several holes whose
// bridges meet at one point. The front face covers exactly the ground.
TEST_F(TerrainTest, DegenerateContoursAreTriangulatedExactly) {
  // In the second case a triangle touches the middle of the right edge at (200000, 170000). It is
  // 0.2 wide and 0.2 high, so the front face should cover 1 - 0.02 = 0.98.
  const std::vector<IntPolygons> cases{
      {{{140000, 100000}, {160000, 100000}, {140000, 120000}, {170000, 150000}, {200000, 120000}, {180000, 100000},
        {200000, 100000}, {200000, 200000}, {100000, 200000}, {100000, 170000}, {130000, 110000}, {140000, 110000}},
       {{100000, 100000}, {120000, 100000}, {120000, 110000}, {100000, 110000}}},
      {{{200000, 200000}, {100000, 200000}, {100000, 100000}, {200000, 100000}},
       {{180000, 170000}, {190000, 190000}, {200000, 170000}}},
      {{{170000, 110000}, {190000, 130000}, {200000, 120000}, {200000, 200000}, {140000, 200000}, {130000, 190000},
        {120000, 200000}, {100000, 200000}, {100000, 100000}, {180000, 100000}},
       {{170000, 110000}, {110000, 110000}, {110000, 170000}, {170000, 170000}}},
      {{{190000, 110000}, {200000, 110000}, {200000, 200000}, {100000, 200000}, {100000, 100000}, {190000, 100000}},
       {{130000, 150000}, {130000, 190000}, {170000, 190000}, {170000, 150000}},
       {{150000, 110000}, {160000, 130000}, {170000, 110000}}},
      {{{200000, 200000}, {100000, 200000}, {100000, 100000}, {200000, 100000}},
       {{120000, 150000}, {120000, 190000}, {160000, 190000}, {160000, 150000}},
       {{180000, 170000}, {190000, 190000}, {200000, 170000}},
       {{120000, 120000}, {130000, 130000}, {140000, 120000}, {130000, 110000}}},
  };
  DestructibleTerrain* t = makeTerrain(runtime, 1.f, 3);
  for (std::size_t c = 0; c < cases.size(); ++c) {
    SCOPED_TRACE(c);
    // The borders are shared by the whole terrain and hold one cell at a time, so they are set for
    // this cell before its geometry is replaced.
    t->UpdateBlockBounds(1, 1);
    DestructibleBlock* b = t->block(1, 1);
    b->UpdateGeometryWithMoreVertices(cases[c], t->width(), t->height(), t->depth);
    // No contour may be dropped on the way in; the expected ground below is taken from the stored
    // contours and would hide a lost hole.
    ASSERT_EQ(b->Polygons().size(), cases[c].size());
    double ground = 0.0;
    for (const IntPolygon& p : b->Polygons()) ground += area(p) / 1e10;
    EXPECT_NEAR(meshFrontArea(*b->Mesh()), ground, 1e-6);
  }
}

// The polygon library refuses coordinates beyond its range; a clip it refuses in one cell must not
// have dug the cells before it.
TEST_F(TerrainTest, AClipRefusedInOneCellChangesNoCell) {
  DestructibleTerrain* t = makeTerrain(runtime, 1.f, 3);
  constexpr std::int64_t kBeyondRange = std::int64_t(1) << 62;
  t->UpdateBlockBounds(1, 0);
  // Plants an unusable outline straight into cell (1, 0), with one corner far out of range, so
  // that a later clip there is refused.
  t->block(1, 0)->UpdateGeometryWithMoreVertices(
      {{{100000, 100000}, {100000, 0}, {200000, 0}, {kBeyondRange, 100000}}}, t->width(), t->height(), t->depth);
  // Copies taken before the dig, so that they still hold the old contours afterwards.
  const IntPolygons left = t->block(0, 0)->Polygons(), right = t->block(1, 0)->Polygons();
  const std::size_t leftTriangles = t->block(0, 0)->Mesh()->triangles.size();

  auto dig = runtime.createObject("Dig")->addComponent<PolygonClip>();
  dig->initialize(*t);
  // Spans x from 50000 to 150000 and so reaches both cells. Cell (0, 0) alone could be cut without
  // trouble, which makes it the one to show a half-finished clip.
  dig->polygon = {{50000, 20000}, {150000, 20000}, {150000, 80000}, {50000, 80000}};
  engine::Log::Capture log;
  dig->clip();
  EXPECT_TRUE(log.contains("Polygon clipping failed"));
  EXPECT_TRUE(log.contains("The clip of 'Dig' is skipped; no cell changed"));
  EXPECT_EQ(t->block(0, 0)->Polygons(), left);
  // The mesh is checked along with the contours, since either could change without the other.
  EXPECT_EQ(t->block(0, 0)->Mesh()->triangles.size(), leftTriangles);
  EXPECT_EQ(t->block(1, 0)->Polygons(), right);

  // The same clip away from the bad cell digs as usual.
  dig->polygon = {{20000, 20000}, {80000, 20000}, {80000, 80000}, {20000, 80000}};
  dig->clip();
  // The cut stays clear of the cell's sides, so the block now has two contours: its outline and
  // one hole.
  EXPECT_EQ(t->block(0, 0)->Polygons().size(), 2u);
}

TEST_F(TerrainTest, BallRestingOnABlockFallsWhenTheBlockIsClippedAway) {
  DestructibleTerrain* t = makeTerrain(runtime, 1.f, 4);
  engine::GameObject* ball = runtime.createObject("Ball");
  ball->transform().setPosition({1.5f, 4.5f, 0.f});
  ball->addComponent<engine::Rigidbody2D>();
  ball->addComponent<engine::CircleCollider2D>()->setRadius(0.2f);
  // The top row has a collider along the terrain's top edge.
  for (int i = 0; i < 150; ++i) runtime.frame(0.02f);
  auto* rb = ball->getComponent<engine::Rigidbody2D>();
  EXPECT_NEAR(ball->transform().position().y, 4.2f, 0.03f);
  // The ball has to be asleep first, since the test is whether removing its support wakes it.
  ASSERT_TRUE(rb->isSleeping());
  engine::GameObject* o = runtime.createObject("Dig");
  o->transform().setPosition({1.5f, 3.5f, 0.f});
  auto circle = o->addComponent<AwakeCircleClipper>();
  circle->initialize(*t);
  // The cell's corners are about 0.71 from its centre, so a radius of 1.2 removes all of cell (1,
  // 3) and also cuts into its neighbours, leaving nothing near the ball to rest on.
  circle->setRadius(1.2f);
  circle->clip();
  for (int i = 0; i < 20; ++i) runtime.frame(0.02f);
  // The old surface was at y = 4 and the ball rested with its centre at 4.2, so a centre below 4
  // means it has gone through.
  EXPECT_LT(ball->transform().position().y, 4.f);
}

TEST_F(TerrainTest, ClipBeforeInitializeIsRefusedAndWholeCoverEmptiesTheBlock) {
  DestructibleTerrain* t = nullptr;
  {
    engine::SceneRuntime::ActivationBatch batch(runtime);
    engine::GameObject* object = runtime.createObject("Terrain");
    object->addComponent<VornCore::DynamicCameraData>();
    t = object->addComponent<DestructibleTerrain>();
  }
  engine::GameObject* o = runtime.createObject("Dig");
  o->transform().setPosition({0.5f, 0.5f, 0.f});
  auto circle = o->addComponent<AwakeCircleClipper>();
  // The clipper may be tied to a terrain that has no blocks yet. Its first clip() is refused with
  // a message, and the same clipper must work once the terrain is initialized.
  circle->initialize(*t);
  engine::Log::Capture capture;
  circle->clip();
  EXPECT_TRUE(capture.contains("[DestructibleTerrain::executeClip] Not initialized."));
  t->initialize();
  // No radius is set here, so the clipper's default must reach past the cell's corners, about 0.71
  // from its centre, for the block to end up empty.
  circle->clip();
  DestructibleBlock* b = t->block(0, 0);
  // An emptied block stays in the grid as an object, with no contours, triangles or colliders.
  EXPECT_TRUE(b->Polygons().empty());
  EXPECT_TRUE(b->Mesh()->triangles.empty());
  EXPECT_TRUE(b->Colliders().empty());
}

}  // namespace
