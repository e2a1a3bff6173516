/*
 * Checks the geometry steps behind one terrain cell: thinning a contour, cutting its free parts
 * into polylines, and filling a contour with triangles. Contours are integer points, 100000 to a
 * world unit, while polylines come out as floats in world units. Execute works against the borders
 * held in currentLowerPoint and currentUpperPoint, so the tests set both before calling it. The
 * triangle tests compare summed triangle area with the area of the ring.
 */
#include "game/terrain/BlockSimplification.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/core/Vector3.h"
#include "game/terrain/Triangulate.h"

using engine::Vector2;

namespace {

// The borders are the lines through these two points, at -100000 and 100000 on each axis, so x = 0
// and y = 0 count as free lines here.
BlockSimplification cellAt00(std::int64_t epsilon) {
  BlockSimplification s;
  s.epsilon = epsilon;
  s.currentLowerPoint = {-100000, -100000};  // inner cell (1, 1) style borders: x = 100000, 200000
  s.currentUpperPoint = {100000, 100000};
  return s;
}

TEST(BlockSimplificationTest, SimplificationTable) {
  struct Row {
    const char* what;
    std::int64_t epsilon;
    IntPolygon in;
    IntPolygon kept;
  };
  // The point (5000, 1000) lies 1000 above the line from (0, 0) to (10000, 0): epsilon 1000 drops
  // it and 999 keeps it, so a point must be farther than epsilon to stay. In the last row the
  // middle point is only 500 off the line, far under epsilon, and stays because it lies on the
  // border x = 100000.
  const Row rows[] = {
      {"point at exactly epsilon is removed", 1000, {{0, 0}, {5000, 1000}, {10000, 0}}, {{0, 0}, {10000, 0}}},
      {"point beyond epsilon stays", 999, {{0, 0}, {5000, 1000}, {10000, 0}}, {{0, 0}, {5000, 1000}, {10000, 0}}},
      {"equal maxima split at the first", 10,
       {{0, 0}, {2000, 5000}, {4000, 5000}, {6000, 0}},
       {{0, 0}, {2000, 5000}, {4000, 5000}, {6000, 0}}},
      {"epsilon 0 removes nothing", 0, {{0, 0}, {5000, 1}, {10000, 0}}, {{0, 0}, {5000, 1}, {10000, 0}}},
      {"border points are protected", 100000, {{0, 0}, {100000, 500}, {10000, 0}}, {{0, 0}, {100000, 500}, {10000, 0}}},
  };
  for (const Row& r : rows) {
    Polylines edges;
    auto kept = cellAt00(r.epsilon).Execute(r.in, edges);
    ASSERT_TRUE(kept) << r.what;
    EXPECT_EQ(*kept, r.kept) << r.what;
  }
  Polylines edges;
  EXPECT_FALSE(cellAt00(0).Execute({{1, 1}}, edges));
}

TEST(BlockSimplificationTest, PolylineCutTable) {
  BlockSimplification s;
  s.currentLowerPoint = {100000, 100000};
  s.currentUpperPoint = {200000, 200000};
  struct Row {
    const char* what;
    IntPolygon in;
    std::vector<std::size_t> lengths;
  };
  // Segments along a border belong to no polyline. A free triangle has 3 points and repeats its
  // first to close, hence 4. In the last row both free segments meet at point 0, and each becomes
  // a polyline of 2 points instead of one run of 3.
  const Row rows[] = {
      {"inner square: no polyline", {{100000, 200000}, {100000, 100000}, {200000, 100000}, {200000, 200000}}, {}},
      {"free contour: one closed polyline", {{120000, 120000}, {180000, 120000}, {150000, 180000}}, {4}},
      {"free run through point 0 splits there",
       {{150000, 150000}, {200000, 120000}, {200000, 200000}, {100000, 200000}, {100000, 120000}},
       {2, 2}},
  };
  for (const Row& r : rows) {
    Polylines edges;
    s.Execute(r.in, edges);
    std::vector<std::size_t> lengths;
    for (auto& e : edges) lengths.push_back(e.size());
    EXPECT_EQ(lengths, r.lengths) << r.what;
  }
  // Corner cell (0, 0): one polyline along the left and bottom sides.
  s.currentLowerPoint = {-100000, -100000};
  s.currentUpperPoint = {100000, 100000};
  Polylines edges;
  s.Execute({{0, 100000}, {0, 0}, {100000, 0}, {100000, 100000}}, edges);
  ASSERT_EQ(edges.size(), 1u);
  EXPECT_EQ(edges[0], (Polyline{{0.f, 1.f}, {0.f, 0.f}, {1.f, 0.f}}));
}

// Shoelace sum over the vertices from begin up to but not including end, with the last joined back
// to begin. The absolute value makes the winding irrelevant.
double ringArea(const std::vector<engine::Vector3>& v, std::size_t begin, std::size_t end) {
  double a = 0.0;
  for (std::size_t i = begin; i < end; ++i) {
    std::size_t j = i + 1 == end ? begin : i + 1;
    a += double(v[i].x) * v[j].y - double(v[j].x) * v[i].y;
  }
  return std::abs(a) * 0.5;
}

// Each triangle adds its absolute area, so a flipped or overlapping triangle raises the total and
// cannot cancel another.
double trianglesArea(const std::vector<engine::Vector3>& v, const std::vector<std::uint32_t>& t) {
  double a = 0.0;
  for (std::size_t k = 0; k + 2 < t.size(); k += 3) {
    auto A = v[t[k]], B = v[t[k + 1]], C = v[t[k + 2]];
    a += std::abs((double(B.x) - A.x) * (double(C.y) - A.y) - (double(B.y) - A.y) * (double(C.x) - A.x)) * 0.5;
  }
  return a;
}

TEST(TriangulateTest, TriangulatedAreaEqualsPolygonAreaOnGeneratedStarShapes) {
  // A fixed seed repeats the same radii on each run, so a failing round can be reproduced.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> radius(0.3f, 1.f);
  for (int round = 0; round < 200; ++round) {
    int n = 3 + round % 40;
    std::vector<engine::Vector3> v;
    // Star-shaped (hence simple), clockwise as the front face lays them out.
    for (int i = 0; i < n; ++i) {
      float a = -float(i) * 6.2831855f / float(n);
      float r = radius(random);
      v.push_back({std::cos(a) * r, std::sin(a) * r, 0.f});
    }
    std::vector<std::uint32_t> tris;
    Triangulate::Execute(v, 0, n, tris);
    EXPECT_NEAR(trianglesArea(v, tris), ringArea(v, 0, std::size_t(n)), 1e-4) << "n = " << n;
    // A simple ring of n points splits into n - 2 triangles; the count catches zero-area triangles
    // that the area cannot.
    EXPECT_EQ(tris.size(), std::size_t(3 * (n - 2)));
  }
}

// A strip wound one and a half times around a centre: its ears are few and far apart, so a walk
// with a fixed budget of windows stops with ground left undrawn.
TEST(TriangulateTest, SpiralStripIsTriangulatedWhole) {
  constexpr int perTurn = 12, steps = 18;
  std::vector<engine::Vector3> outer, inner;
  for (int i = 0; i <= steps; ++i) {
    // The radius grows by 0.5 per radian, about 3.14 a turn, against a strip width of 0.3, so the
    // turns never overlap and the contour stays simple.
    float t = float(i) / perTurn * 6.2831855f, r = 1.f + t * 0.5f;
    outer.push_back({std::cos(t) * (r + 0.3f), std::sin(t) * (r + 0.3f), 0.f});
    inner.push_back({std::cos(t) * r, std::sin(t) * r, 0.f});
  }
  // Counter-clockwise contour (outer side out, inner side back), laid out reversed as the front face does.
  std::vector<engine::Vector3> v(inner.begin(), inner.end());
  v.insert(v.end(), outer.rbegin(), outer.rend());
  std::vector<std::uint32_t> tris;
  Triangulate::Execute(v, 0, int(v.size()), tris);
  EXPECT_NEAR(trianglesArea(v, tris), ringArea(v, 0, v.size()), 1e-4);
  EXPECT_EQ(tris.size(), 3 * (v.size() - 2));
}

TEST(TriangulateTest, InnerSquareGivesTheTwoListedTriangles) {
  std::vector<engine::Vector3> v{{1, 1}, {1, 0}, {0, 0}, {0, 1}};  // reversed square: TR, BR, BL, TL
  std::vector<std::uint32_t> tris;
  Triangulate::Execute(v, 0, 4, tris);
  // Compares the indices themselves, so the order of triangles and of their corners is fixed too.
  EXPECT_EQ(tris, (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}));
}

}  // namespace
