#include <gtest/gtest.h>

#include <cmath>

#include "engine/serial/FieldAccess.h"
#include "game/draw/DoubleDrillDrawModule.h"
#include "game/items/DoubleDrillItem.h"
#include "game/items/DoubleDrillItemDrawer.h"
#include "game/items/DrillItemController.h"
#include "game/items/DoubleTargetArea.h"
#include "tests/game/items/ItemWorld.h"
#include "tests/support/VectorNear.h"

namespace {

using itemtest::ItemWorld;

struct DoubleDrillItemTest : ItemWorld {
  DestructibleTerrain* terrain = terraintest::makeTerrain(runtime, 1.f, 10);
  VornCore::ItemPlatform* platform = platformWith({"DoubleDrill"}, *terrain);
  VornCore::DoubleDrillItem* drill = dynamic_cast<VornCore::DoubleDrillItem*>(platform->items()[0].get());

  // The template's drag gain is tuned for a player's finger; the tests count in drag units.
  DoubleDrillItemTest() { engine::setField(*drill->getComponent<VornCore::DrillItemController>(), "_speed", 1.f); }
};

// Aimed straight up: the fork ends sit 2.5 from the marker at 50 degrees to either side; the
// preview is the main path, the two fork starts and two dots per fork step.
TEST_F(DoubleDrillItemTest, ForkEndsAndPreviewWhileAiming) {
  ASSERT_NE(drill, nullptr);
  seconds(0.6f);
  press({540.f, 600.f});
  moveTo({540.f, 600.f + 1080.f});
  frames(1);
  auto* marker = dynamic_cast<VornCore::DoubleTargetArea*>(drill->targetArea());
  engine::Vector3 m = marker->transform().position();
  float s = 2.5f * std::sin(50.f * float(M_PI) / 180.f), c = 2.5f * std::cos(50.f * float(M_PI) / 180.f);
  test::expectNear(marker->leftLittleArea()->position(), m + engine::Vector3{s, c, 0.f}, 1e-4f);
  test::expectNear(marker->rightLittleArea()->position(), m + engine::Vector3{-s, c, 0.f}, 1e-4f);
  auto* drawer = drill->getComponent<VornCore::DoubleDrillItemDrawer>();
  // The model point, 5 main dots (6 units, the last on the marker not drawn), 2 fork starts and
  // 2 steps of two dots before the third lands on the fork end.
  EXPECT_EQ(drawer->pathPoints().size(), 1u + 5u + 2u + 4u);
  EXPECT_EQ(drawer->pathPoints().size(), drawer->directions().size());
  EXPECT_EQ(drawPathService->bringModule<VornCore::DoubleDrillDrawModule>()->shownCount(), 12);
  release();
}

// Through touches on a real terrain: the double drill digs to the marker, blows its hole, and the
// forks dig on from the marker to their ends and blow holes of their own.
TEST_F(DoubleDrillItemTest, FlightHoleAndForksCarveThroughTouches) {
  auto* allUsed = listen(Events::ALL_ITEMS_USED);
  seconds(0.6f);
  double before = itemtest::terrainArea(*terrain);
  aimAndRelease({0.f, 1080.f});
  seconds(1.f);
  EXPECT_FALSE(drill->gameObject().activeSelf());
  EXPECT_EQ(allUsed->count, 1);
  ASSERT_EQ(drill->childItems().size(), 2u);
  seconds(1.f);
  for (const auto& child : drill->childItems()) EXPECT_FALSE(child) << "each fork shrinks away after its hole";
  double carved = before - itemtest::terrainArea(*terrain);
  // The simple drill's tunnel and hole (6.8) plus two forks of about 2.2 units of 0.9 and their
  // 16-gons of radius 0.65 (1.29), which overlap the fork's end.
  EXPECT_GT(carved, 6.8 + 2 * 1.8);
  EXPECT_LT(carved, 6.8 + 2 * 3.3);
}

}  // namespace
