/*
 * Places clipping shapes over a small terrain and checks their polygons, their bounds and the
 * ground left after a cut. A shape computes its corners as floats in terrain space and converts
 * them to integers, 100000 to a unit, for the clipping. In the Began phase the polygon follows the
 * current pose alone; in the Moved phase it is also stretched by the distance from the last
 * recorded position. Moving the object does not rebuild the polygon, so the tests set the pose
 * before initialize(), a phase change or a clip call.
 */
#include "game/terrain/BaseClipper.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Quaternion.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/JsonReader.h"
#include "game/terrain/MeshClipper.h"
#include "game/terrain/RuntimeCircleClipper.h"
#include "game/terrain/VectorEx.h"
#include "tests/game/terrain/TerrainFixture.h"

using engine::Vector2;
using engine::Vector3;
using terraintest::makeTerrain;
using terraintest::TerrainTest;

namespace {

// The unit square shape of a BaseClipper, placed and swept in terrain space.
TEST_F(TerrainTest, BaseClipperPolygonAndBoundsUnderPoseAndSweep) {
  struct Row {
    const char* what;
    Vector3 terrainAt;
    Vector3 previous;  // world position at the last updatePrevPositionWS
    Vector3 at;        // world position when the polygon is built
    float angleZ;
    Vector3 scale;
    VornCore::MovementPhase phase;
    std::vector<Vector2> polygonTS;  // top-left, top-right, bottom-right, bottom-left of the shape
    Vector2 lower, upper;
  };
  using VornCore::MovementPhase;
  // World (3, 2) less the terrain's (1, -1) gives the same (2, 3) as the first row. In the rotated
  // row, corner (-1, 0.5) turns into (-0.5, -1) and lands at (1.5, 2). A sweep moves only the two
  // top corners: from 3.5 up to 5.5 when upright, or from x 1.5 to -0.5 when the shape's up axis
  // is -x.
  const Row rows[] = {
      {"at (2, 3)", {0, 0, 0}, {2, 3, 0}, {2, 3, 0}, 0.f, {1, 1, 1}, MovementPhase::Began,
       {{1.5f, 3.5f}, {2.5f, 3.5f}, {2.5f, 2.5f}, {1.5f, 2.5f}}, {1.5f, 2.5f}, {2.5f, 3.5f}},
      {"translated with its terrain", {1, -1, 0}, {3, 2, 0}, {3, 2, 0}, 0.f, {1, 1, 1}, MovementPhase::Began,
       {{1.5f, 3.5f}, {2.5f, 3.5f}, {2.5f, 2.5f}, {1.5f, 2.5f}}, {1.5f, 2.5f}, {2.5f, 3.5f}},
      {"x scale 2", {0, 0, 0}, {2, 3, 0}, {2, 3, 0}, 0.f, {2, 1, 1}, MovementPhase::Began,
       {{1.f, 3.5f}, {3.f, 3.5f}, {3.f, 2.5f}, {1.f, 2.5f}}, {1.f, 2.5f}, {3.f, 3.5f}},
      {"rotated 90 degrees, x scale 2 before the rotation", {0, 0, 0}, {2, 3, 0}, {2, 3, 0}, 90.f, {2, 1, 1},
       MovementPhase::Began, {{1.5f, 2.f}, {1.5f, 4.f}, {2.5f, 4.f}, {2.5f, 2.f}}, {1.5f, 2.f}, {2.5f, 4.f}},
      {"moved from (2, 5) to (2, 3): sweep of length 2", {0, 0, 0}, {2, 5, 0}, {2, 3, 0}, 0.f, {1, 1, 1},
       MovementPhase::Moved, {{1.5f, 5.5f}, {2.5f, 5.5f}, {2.5f, 2.5f}, {1.5f, 2.5f}}, {1.5f, 2.5f}, {2.5f, 5.5f}},
      {"sweep of length 2 turned 90 degrees: raised along the shape's own up axis (-x)", {0, 0, 0}, {4, 3, 0}, {2, 3, 0},
       90.f, {1, 1, 1}, MovementPhase::Moved, {{-0.5f, 2.5f}, {-0.5f, 3.5f}, {2.5f, 3.5f}, {2.5f, 2.5f}},
       {-0.5f, 2.5f}, {2.5f, 3.5f}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    engine::SceneRuntime rt;
    DestructibleTerrain* terrain = makeTerrain(rt, 1.f, 4);
    terrain->transform().setPosition(r.terrainAt);
    engine::GameObject* o = rt.createObject("Shape");
    // The component is added while the object stands here, so this becomes its recorded last
    // position; the move afterwards supplies the sweep.
    o->transform().setPosition(r.previous);
    auto shape = o->addComponent<VornCore::BaseClipper>();
    o->transform().setPosition(r.at);
    o->transform().setRotation(engine::Quaternion::angleAxis(r.angleZ, Vector3::forward()));
    o->transform().setLocalScale(r.scale);
    shape->initialize(*terrain);
    // A shape starts in the Began phase, so for those rows the polygon is the one initialize()
    // built and this call changes nothing.
    shape->setMovementPhase(r.phase);

    const IntPolygon& polygon = shape->GetVertices();
    ASSERT_EQ(polygon.size(), r.polygonTS.size());
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      EXPECT_NEAR(shape->verticesTS()[i].x, r.polygonTS[i].x, 1e-5f) << "point " << i;
      EXPECT_NEAR(shape->verticesTS()[i].y, r.polygonTS[i].y, 1e-5f) << "point " << i;
      // The integer points are checked against the conversion of the shape's own floats, so
      // rounding within the tolerance above cannot fail this.
      EXPECT_EQ(polygon[i], VectorEx::ToVector2i(shape->verticesTS()[i])) << "point " << i;
    }
    ClipBounds bounds = shape->GetBounds();
    EXPECT_NEAR(bounds.lowerPoint.x, r.lower.x, 1e-5f);
    EXPECT_NEAR(bounds.lowerPoint.y, r.lower.y, 1e-5f);
    EXPECT_NEAR(bounds.upperPoint.x, r.upper.x, 1e-5f);
    EXPECT_NEAR(bounds.upperPoint.y, r.upper.y, 1e-5f);
  }
}

TEST_F(TerrainTest, BaseClipperIntegerPolygonAndPhaseChanges) {
  DestructibleTerrain* terrain = makeTerrain(runtime, 1.f, 4);
  engine::GameObject* o = runtime.createObject("Shape");
  o->transform().setPosition({2.f, 5.f, 0.f});
  auto shape = o->addComponent<VornCore::BaseClipper>();
  o->transform().setPosition({2.f, 3.f, 0.f});
  shape->initialize(*terrain);
  EXPECT_EQ(shape->GetVertices(), (IntPolygon{{150000, 350000}, {250000, 350000}, {250000, 250000}, {150000, 250000}}));
  // Setting the phase it already has rebuilds nothing: the shape keeps its old pose.
  o->transform().setPosition({3.f, 3.f, 0.f});
  shape->setMovementPhase(VornCore::MovementPhase::Began);
  EXPECT_EQ(shape->GetVertices().front(), (IntPoint{150000, 350000}));
  shape->setMovementPhase(VornCore::MovementPhase::Moved);
  // The change to Moved rebuilds at (3, 3) with (2, 5) as the last position. The distance is the
  // root of 1 + 4, and it is added to the top edge at 3.5 even though the path was diagonal.
  EXPECT_NEAR(shape->GetBounds().upperPoint.y, 3.5f + std::sqrt(5.f), 1e-5f);
  EXPECT_NEAR(shape->GetBounds().lowerPoint.x, 2.5f, 1e-6f);
}

// Sums the shoelace formula over the block's polygons. The factor 0.5e-10 is the formula's half
// times 1e-5 squared, which turns integer units back into terrain units. The sum is signed, so a
// polygon wound clockwise subtracts, and a block without polygons gives 0. Converting to double
// first keeps products such as 350000 x 350000 from overflowing a 32-bit integer.
double groundArea(const DestructibleBlock& block) {
  double a = 0.0;
  for (const IntPolygon& p : block.Polygons())
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
      a += (double(p[j].X) * double(p[i].Y) - double(p[i].X) * double(p[j].Y)) * 0.5e-10;
  return a;
}

TEST_F(TerrainTest, DebugFunctionsToggleThePhaseAndClipByHand) {
  DestructibleTerrain* terrain = makeTerrain(runtime, 1.f, 4);
  engine::GameObject* o = runtime.createObject("Shape");
  o->transform().setPosition({1.5f, 2.5f, 0.f});
  auto shape = o->addComponent<VornCore::BaseClipper>();
  o->transform().setPosition({1.5f, 1.5f, 0.f});
  shape->initialize(*terrain);
  // The object has moved one unit since the component was added, so the top edge goes from 2 to 3
  // in the Moved phase and returns to 2 on the second toggle.
  shape->ChangeMovementPhase();
  EXPECT_EQ(shape->movementPhase(), VornCore::MovementPhase::Moved);
  EXPECT_NEAR(shape->GetBounds().upperPoint.y, 3.f, 1e-6f);
  shape->ChangeMovementPhase();
  EXPECT_EQ(shape->movementPhase(), VornCore::MovementPhase::Began);
  EXPECT_NEAR(shape->GetBounds().upperPoint.y, 2.f, 1e-6f);
  // Back in the Began phase, the unit square at (1.5, 1.5) covers block (1, 1) exactly, so no
  // ground is left there.
  shape->clipTest();
  EXPECT_TRUE(terrain->block(1, 1)->Polygons().empty());

  // The drill's test rebuilds at its current pose before it clips.
  engine::GameObject* drillObject = runtime.createObject("Drill");
  // The drill stays inactive until its collider and mesh are attached.
  drillObject->setActive(false);
  drillObject->transform().setPosition({2.5f, 2.5f, 0.f});
  drillObject->addComponent<engine::BoxCollider>();
  auto mesh = std::make_shared<engine::Mesh>();
  // A triangle 0.4 wide and 0.4 high has an area of 0.08, the amount the cut must remove.
  mesh->vertices = {{-0.2f, 0.2f, 0.f}, {0.2f, 0.2f, 0.f}, {0.f, -0.2f, 0.f}};
  drillObject->addComponent<engine::MeshFilter>()->mesh = mesh;
  auto drill = drillObject->addComponent<VornCore::DrillClipper>();
  drillObject->setActive(true);
  drill->initialize(*terrain);
  drillObject->transform().setPosition({3.5f, 2.5f, 0.f});
  drill->MovedPhaseTest();
  // The drill was initialized over block (2, 2) and then moved. That block must stay whole, and
  // the cut must land in (3, 2).
  EXPECT_DOUBLE_EQ(groundArea(*terrain->block(2, 2)), 1.0);
  EXPECT_NEAR(groundArea(*terrain->block(3, 2)), 1.0 - 0.08, 1e-6);
}

// Content names the finger circle's radius; creation derives it from the diameter all the same.
TEST_F(TerrainTest, FingerCircleReadsItsRadiusFromContentAndTakesHalfTheDiameterAtCreation) {
  engine::GameObject* o = runtime.createObject("Finger");
  // Staying inactive lets the content be read before creation runs, so the radius of 5 can be seen
  // first.
  o->setActive(false);
  auto finger = o->addComponent<RuntimeCircleClipper>();
  engine::JsonReader(nlohmann::json{{"diameter", 2.0}, {"radius", 5.0}, {"segmentCount", 12}}).read(*finger);
  EXPECT_FLOAT_EQ(finger->radius, 5.f);
  // Activation replaces the radius with half the diameter, 2.0 / 2 = 1, and leaves the segment
  // count as it was read.
  o->setActive(true);
  EXPECT_FLOAT_EQ(finger->radius, 1.f);
  EXPECT_EQ(finger->segmentCount, 12);
}

}  // namespace
