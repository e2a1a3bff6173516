#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics3d/BoxCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/serial/FieldAccess.h"
#include "game/items/PogoDrillItem.h"
#include "game/items/PogoDrillItemController.h"
#include "game/items/PogoDrillItemDrawer.h"
#include "game/terrain/Border.h"
#include "tests/game/items/ItemWorld.h"
#include "tests/support/VectorNear.h"

namespace {

using itemtest::ItemWorld;

// A 10 x 10 terrain boxed in by a left, a right and a top border on the edge layer.
struct PogoDrillItemTest : ItemWorld {
  DestructibleTerrain* terrain = terraintest::makeTerrain(runtime, 1.f, 10);
  engine::BoxCollider* top = wall("Top", 0, {5.f, 10.5f, 0.f}, {12.f, 1.f, 1.f});
  engine::BoxCollider* left = wall("Left", 1, {-0.5f, 5.f, 0.f}, {1.f, 30.f, 1.f});
  engine::BoxCollider* right = wall("Right", 2, {10.5f, 5.f, 0.f}, {1.f, 30.f, 1.f});
  VornCore::ItemPlatform* platform = platformWith({"PogoDrill"}, *terrain);
  VornCore::PogoDrillItem* pogo = dynamic_cast<VornCore::PogoDrillItem*>(platform->items()[0].get());

  engine::BoxCollider* wall(const char* name, int type, engine::Vector3 at, engine::Vector3 size) {
    engine::GameObject* object = runtime.createObject(name);
    object->setLayer(8);
    object->transform().setPosition(at);
    engine::setField(*object->addComponent<VornCore::Border>(), "_type", type);
    auto box = object->addComponent<engine::BoxCollider>();
    box->size = size;
    return box;
  }
  // 80 degrees per screen width: 13.5 pixels a degree.
  void tilt(float degrees) { moveTo({540.f + degrees * 13.5f, 600.f}); }
};

TEST_F(PogoDrillItemTest, TiltIsClampedAndFollowsHorizontalDragOnly) {
  ASSERT_NE(pogo, nullptr);
  seconds(0.6f);
  auto* controller = pogo->getComponent<VornCore::PogoDrillItemController>();
  press({540.f, 600.f});
  moveTo({540.f, 2000.f});
  EXPECT_FLOAT_EQ(controller->angle(), 0.f);
  tilt(200.f);
  EXPECT_FLOAT_EQ(controller->angle(), 120.f);
  tilt(-300.f);
  EXPECT_FLOAT_EQ(controller->angle(), -120.f);
  release();
  test::expectNear(pogo->transform().up(), {0.f, 1.f, 0.f}, 1e-5f);
}

// Aimed 30 degrees right: the right wall mirrors the path to 30 degrees left, which ends at the
// top border; the drill digs both legs through touches and is gone at the top.
TEST_F(PogoDrillItemTest, ReflectsOffTheSideAndDigsToTheTop) {
  seconds(0.6f);
  auto* drawer = pogo->getComponent<VornCore::PogoDrillItemDrawer>();
  double before = itemtest::terrainArea(*terrain);
  press({540.f, 600.f});
  tilt(30.f);
  frames(1);
  const auto& corners = drawer->raycastHitPoints();
  ASSERT_EQ(corners.size(), 2u);
  test::expectNear(corners[0], {10.f, -1.f + 5.f / std::tan(30.f * float(M_PI) / 180.f), 0.f}, 1e-3f);
  engine::Vector3 second = (corners[1] - corners[0]).normalized();
  test::expectNear(second, {-0.5f, 0.8660254f, 0.f}, 1e-4f);
  EXPECT_NEAR(corners[1].y, 10.f, 1e-3f);
  seconds(1.1f);
  release();
  EXPECT_TRUE(pogo->isMovementActive());
  seconds(2.f);
  EXPECT_FALSE(pogo->gameObject().activeSelf());
  // Two legs of about 0.6 wide through the terrain: about 10 units of path inside it.
  EXPECT_GT(before - itemtest::terrainArea(*terrain), 4.5);
}

TEST_F(PogoDrillItemTest, AReleaseWithNoPathIsACancel) {
  runtime.destroyImmediate(&top->gameObject());
  seconds(0.6f);
  press({540.f, 600.f});
  frames(70);
  release();
  EXPECT_FALSE(pogo->isMovementActive());
  EXPECT_TRUE(pogo->isSelected());
  EXPECT_FALSE(pogo->isExecuted());
}

TEST_F(PogoDrillItemTest, AHorizontalAimBetweenTwoWallsStopsAtTheLegCap) {
  seconds(0.6f);
  auto* drawer = pogo->getComponent<VornCore::PogoDrillItemDrawer>();
  pogo->transform().setRotation(engine::Quaternion::angleAxis(90.f, {0.f, 0.f, -1.f}));
  pogo->transform().setPosition({5.f, 5.f, 0.f});
  drawer->collectTargetPoints();
  EXPECT_EQ(int(drawer->raycastHitPoints().size()), VornCore::PogoDrillItemDrawer::kMaxLegs);
}

}  // namespace

namespace {

// The path marker for debugging: a drawn sphere at the world point, its scale times the factor.
TEST(PathDebugSphereTest, ASphereAtThePointScaledByTheFactor) {
  engine::SceneRuntime runtime;
  engine::GameObject* sphere = VornCore::PogoDrillItemDrawer::debugCreateSphere({1.f, 2.f, 3.f}, 0.25f);
  ASSERT_NE(sphere, nullptr);
  test::expectNear(sphere->transform().position(), {1.f, 2.f, 3.f}, 0.f);
  test::expectNear(sphere->transform().localScale(), {0.25f, 0.25f, 0.25f}, 0.f);
  auto* filter = sphere->getComponent<engine::MeshFilter>();
  ASSERT_NE(filter, nullptr);
  EXPECT_EQ(filter->primitive, engine::PrimitiveType::Sphere);
  EXPECT_NE(sphere->getComponent<engine::MeshRenderer>(), nullptr);
}

}  // namespace
