#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics3d/BoxCollider.h"
#include "engine/serial/FieldAccess.h"
#include "game/draw/SimpleDrillDrawModule.h"
#include "game/items/DrillItem.h"
#include "game/items/DrillItemController.h"
#include "game/items/DrillItemDrawer.h"
#include "game/terrain/Border.h"
#include "tests/game/items/ItemWorld.h"
#include "tests/support/VectorNear.h"

namespace {

using itemtest::ItemWorld;

struct DrillItemTest : ItemWorld {
  DestructibleTerrain* terrain = terraintest::makeTerrain(runtime, 1.f, 10);
  VornCore::ItemPlatform* platform = platformWith({"Drill"}, *terrain);
  VornCore::DrillItem* drill = dynamic_cast<VornCore::DrillItem*>(platform->items()[0].get());

  // The template's drag gain is tuned for a player's finger; the cases below count in drag units.
  DrillItemTest() { engine::setField(*drill->getComponent<VornCore::DrillItemController>(), "_speed", 1.f); }
};

// Touches on a real terrain: the drill flies from under the terrain to the marker dragged one
// unit above its rest point (5, 4) and carves a 1.1-wide tunnel up to the radius-1 hole at (5, 5).
TEST_F(DrillItemTest, DraggedAndHeldItDigsATunnelAndAHoleThroughTouches) {
  auto* used = listen(Events::ITEM_USED);
  auto* allUsed = listen(Events::ALL_ITEMS_USED);
  ASSERT_NE(drill, nullptr);
  seconds(0.6f);
  double before = itemtest::terrainArea(*terrain);
  aimAndRelease({0.f, 1080.f});
  EXPECT_EQ(used->count, 1);
  EXPECT_TRUE(drill->isMovementActive());
  test::expectNear(drill->targetPoint(), engine::Vector3(5.f, 4.5f, -0.05f), 0.01f);
  seconds(1.5f);
  EXPECT_FALSE(drill->isMovementActive());
  EXPECT_FALSE(drill->gameObject().activeSelf());
  EXPECT_EQ(allUsed->count, 1);
  EXPECT_EQ(drill->targetArea(), nullptr) << "the marker goes with the drill's end";
  double carved = before - itemtest::terrainArea(*terrain);
  // Tunnel below the hole (1.1 x 4), the 20-gon of radius 1 (3.09) and the sliver between.
  EXPECT_NEAR(carved, 1.1 * 4.0 + 3.09 + 0.15, 0.3);
}

TEST_F(DrillItemTest, PreviewShowsTheModelPointAndOneDotPerStepShortOfTheMarker) {
  auto* module = drawPathService->bringModule<VornCore::SimpleDrillDrawModule>();
  ASSERT_NE(module, nullptr);
  auto* drawer = drill->getComponent<VornCore::DrillItemDrawer>();
  seconds(0.6f);
  struct Case {
    float dragUnits;
    int points;
  };
  // The rest point is 5 units above the model: 5 gives 5 points, 5.5 gives 6, 7 gives 7.
  const Case cases[] = {{0.f, 5}, {0.5f, 6}, {2.f, 7}};
  float dragged = 0.f;
  engine::Vector2 at{540.f, 600.f};
  press(at);
  for (const Case& c : cases) {
    at.y += (c.dragUnits - dragged) * 1080.f;
    dragged = c.dragUnits;
    moveTo(at);
    frames(1);
    EXPECT_EQ(int(drawer->pathPoints().size()), c.points) << c.dragUnits;
    EXPECT_EQ(module->shownCount(), c.points) << c.dragUnits;
  }
  // A release before the minimum hold cancels: the marker back at rest, hidden, the dots gone.
  release();
  EXPECT_FALSE(drill->isMovementActive());
  test::expectNear(drill->targetArea()->transform().localPosition(), engine::Vector3(0.f, 5.f, -0.05f), 1e-5f);
  EXPECT_FALSE(drill->targetArea()->area()->gameObject().activeSelf());
  EXPECT_EQ(module->shownCount(), 0);
  EXPECT_TRUE(drill->isSelected());
}

TEST_F(DrillItemTest, MarkerStaysOnTheTerrainInTheToolsSpace) {
  seconds(0.6f);
  struct Case {
    engine::Vector2 pixels;
    engine::Vector3 local;
  };
  const Case cases[] = {
      {{-20000.f, 0.f}, {-5.f, 5.f, -0.05f}},
      {{20000.f, 0.f}, {5.f, 5.f, -0.05f}},
      {{0.f, -20000.f}, {0.f, 0.f, -0.05f}},
      {{0.f, 20000.f}, {0.f, 10.f, -0.05f}},
  };
  for (const Case& c : cases) {
    press({540.f, 600.f});
    moveTo(engine::Vector2{540.f, 600.f} + c.pixels);
    test::expectNear(drill->targetArea()->transform().localPosition(), c.local, 1e-4f);
    release();
  }
}

TEST_F(DrillItemTest, TopBorderEndsOnlyAFlyingDrillAndOnlyOnce) {
  auto* allUsed = listen(Events::ALL_ITEMS_USED);
  engine::GameObject* edge = runtime.createObject("TopEdge");
  edge->setLayer(8);
  engine::setField(*edge->addComponent<VornCore::Border>(), "_type", 0);
  auto collider = edge->addComponent<engine::BoxCollider>();
  seconds(0.6f);
  drill->onTriggerEnter(*collider);
  EXPECT_TRUE(drill->gameObject().activeSelf()) << "a drill in its slot ignores the border";
  aimAndRelease({0.f, 0.f});
  frames(2);
  double before = itemtest::terrainArea(*terrain);
  drill->onTriggerEnter(*collider);
  drill->onTriggerEnter(*collider);
  EXPECT_FALSE(drill->gameObject().activeSelf());
  EXPECT_EQ(allUsed->count, 1);
  frames(30);
  EXPECT_DOUBLE_EQ(itemtest::terrainArea(*terrain), before) << "no hole after the border";
}

}  // namespace
