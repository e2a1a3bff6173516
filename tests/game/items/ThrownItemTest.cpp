#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/platform/Screen.h"
#include "engine/serial/FieldAccess.h"
#include "framework/events/Dispatcher.h"
#include "game/items/BallisticArc.h"
#include "game/items/BombItem.h"
#include "game/items/DirectionalDrillItem.h"
#include "game/items/DirectionalDrillItemDrawer.h"
#include "game/items/GrenadeItem.h"
#include "game/items/GrenadeTargetArea.h"
#include "game/items/MarkerItemController.h"
#include "game/terrain/AwakeCircleClipper.h"
#include "tests/game/items/ItemWorld.h"
#include "tests/support/VectorNear.h"

namespace {

using itemtest::ItemWorld;
using VornCore::BallisticArc::bringMotionData;

// The area of a regular n-gon of radius r: what a circle clip of n segments removes.
double polygonArea(double r, int n) { return 0.5 * n * r * r * std::sin(2.0 * M_PI / n); }

TEST(BallisticArcTest, ThreeFourArcWithTheDefaults) {
  auto motion = bringMotionData({0.f, 0.f, 0.f}, {3.f, 4.f, 0.f}, 5.f, -9.81f);
  EXPECT_NEAR(motion.vxInitial, 2.4761f, 1e-4f);
  EXPECT_NEAR(motion.vyInitial, 9.9045f, 1e-4f);
  EXPECT_NEAR(motion.totalTime, 2.0193f, 1e-4f);
  test::expectNear(motion.direction, {0.6f, 0.8f, 0.f}, 1e-6f);
  test::expectNear(VornCore::BallisticArc::pointAt({}, motion, motion.totalTime / 2.f), {1.5f, 2.f, -5.f}, 1e-4f);
  auto points = VornCore::BallisticArc::points({}, motion, 30);
  ASSERT_EQ(points.size(), 31u);
  test::expectNear(points.back(), {3.f, 4.f, 0.f}, 1e-4f);
  // A marker on the launch point: straight up along -z and back.
  auto still = bringMotionData({1.f, 1.f, 0.f}, {1.f, 1.f, 0.f}, 5.f, -9.81f);
  test::expectNear(still.direction, {}, 0.f);
  EXPECT_FLOAT_EQ(still.vxInitial, 0.f);
}

struct ThrownItemTest : ItemWorld {
  DestructibleTerrain* terrain = terraintest::makeTerrain(runtime, 1.f, 10);

  // The templates' drag gain is tuned for a player's finger; the tests count in drag units.
  template <class T>
  T* toolOf(VornCore::ItemPlatform* platform) {
    auto* tool = dynamic_cast<T*>(platform->items()[0].get());
    EXPECT_NE(tool, nullptr);
    if (tool) engine::setField(*tool->template getComponent<VornCore::MarkerItemController>(), "_speed", 1.f);
    seconds(0.6f);
    return tool;
  }

  engine::Rigidbody2D* ballAt(engine::Vector2 p) {
    engine::GameObject* ball = runtime.createObject("Ball");
    ball->setLayer(14);
    ball->transform().setPosition({p.x, p.y, 0.f});
    ball->addComponent<engine::CircleCollider2D>()->setRadius(0.16f);
    auto body = ball->addComponent<engine::Rigidbody2D>();
    body->setGravityScale(0.f);
    body->setMass(1.f);
    return body;
  }
};

// Touches on a real terrain: the bomb lands on its marker (5, 5), carves its 24-gon of radius 1.5
// once and, 0.05 s later, pushes each ball by 2.5 (1 - d / r) away from the centre.
TEST_F(ThrownItemTest, BombCarvesOnceWhereItLandsThenPushesTheBalls) {
  auto* shakes = listen(Events::SHAKE_CAMERA);
  auto* allUsed = listen(Events::ALL_ITEMS_USED);
  auto* bomb = toolOf<VornCore::BombItem>(platformWith({"Bomb"}, *terrain));
  engine::Rigidbody2D* centre = ballAt({5.f, 5.f});
  engine::Rigidbody2D* half = ballAt({5.75f, 5.f});
  engine::Rigidbody2D* rim = ballAt({5.f, 6.5f});
  double before = itemtest::terrainArea(*terrain);
  aimAndRelease({0.f, 1080.f});
  EXPECT_TRUE(bomb->isMovementActive());
  frames(12);
  EXPECT_FALSE(bomb->gameObject().activeSelf());
  test::expectNear(bomb->transform().position(), {5.f, 5.f, -0.05f}, 1e-4f);
  EXPECT_EQ(shakes->count, 1);
  EXPECT_EQ(allUsed->count, 1);
  EXPECT_NEAR(before - itemtest::terrainArea(*terrain), polygonArea(1.5, 24), 0.02);
  seconds(0.2f);
  EXPECT_NEAR(centre->velocity().magnitude(), 0.f, 1e-4f);
  EXPECT_NEAR(half->velocity().x, 1.25f, 0.05f);
  EXPECT_NEAR(rim->velocity().magnitude(), 0.f, 0.02f);
}

// A drag moves the marker by its share of the screen's width as the screen is when it moves: a
// window resized in the middle of an aim keeps the aim where the player drags it.
TEST_F(ThrownItemTest, TheMarkerFollowsADragAcrossAResizeOfTheScreen) {
  auto* bomb = toolOf<VornCore::BombItem>(platformWith({"Bomb"}, *terrain));
  const engine::Vector2 start{540.f, 600.f};
  press(start);
  moveTo(start + engine::Vector2{0.f, 270.f});
  moveTo(start + engine::Vector2{0.f, 540.f});
  // Half as wide: the rest of the drag, half as many pixels, takes the marker as far again.
  engine::Screen::setSize({540, 1920});
  moveTo(start + engine::Vector2{0.f, 675.f});
  moveTo(start + engine::Vector2{0.f, 810.f});
  seconds(1.2f);
  release();
  engine::Screen::setSize({1080, 1920});
  frames(12);
  // Where the whole 1080-pixel drag of the bomb's own test lands it.
  test::expectNear(bomb->transform().position(), {5.f, 5.f, -0.05f}, 1e-3f);
}

// The bomb hears the cancel zone only while its object is active.
TEST_F(ThrownItemTest, BombListensToTheCancelZoneWhileEnabled) {
  auto* bomb = toolOf<VornCore::BombItem>(platformWith({"Bomb"}, *terrain));
  auto heard = [&](Vorn::EventName name) {
    auto ids = Vorn::Dispatcher::instance()->listenersOf(name);
    return std::find(ids.begin(), ids.end(), bomb->gameObject().id()) != ids.end();
  };
  for (auto name : {Events::CANCEL_ITEM_UI_POINTER_ENTER.name, Events::CANCEL_ITEM_UI_POINTER_EXIT.name}) {
    bomb->gameObject().setActive(true);
    EXPECT_TRUE(heard(name)) << name;
    bomb->gameObject().setActive(false);
    EXPECT_FALSE(heard(name)) << name;
  }
}

TEST_F(ThrownItemTest, MaxAngularSpeedCapsTheBodysSpin) {
  auto* bomb = toolOf<VornCore::BombItem>(platformWith({"Bomb"}, *terrain));
  auto* body = bomb->getComponentInChildren<engine::Rigidbody>(true);
  ASSERT_NE(body, nullptr);
  bomb->OnMaxAngularSpeed(3.5f);
  EXPECT_FLOAT_EQ(body->maxAngularVelocity(), 3.5f);
}

TEST_F(ThrownItemTest, PushFactorTable) {
  struct Case {
    float distance;
    float factor;
  };
  const Case cases[] = {{0.75f, 0.5f}, {1.5f, 0.f}, {1.65f, -0.1f}};
  for (const Case& c : cases) EXPECT_NEAR(VornCore::BaseItem::pushFactor(c.distance, 1.5f), c.factor, 1e-6f);
}

// The grenade explodes where its arc ends, then hops to its two target points carving 1.25 and 1;
// the balls are pushed from the first explosion's place, not from where the grenade has hopped to.
TEST_F(ThrownItemTest, GrenadeCarvesSmallerAtEachHop) {
  auto* shakes = listen(Events::SHAKE_CAMERA);
  auto* grenade = toolOf<VornCore::GrenadeItem>(platformWith({"Grenade"}, *terrain));
  auto* marker = dynamic_cast<VornCore::GrenadeTargetArea*>(grenade->targetArea());
  ASSERT_NE(marker, nullptr);
  ASSERT_EQ(marker->targetPoints().size(), 3u);
  // Spread the hop targets so the three circles do not overlap.
  marker->targetPoints()[1]->setLocalPosition({-3.f, -3.f, 0.f});
  marker->targetPoints()[2]->setLocalPosition({3.f, -3.f, 0.f});
  engine::Rigidbody2D* half = ballAt({5.75f, 5.f});
  double before = itemtest::terrainArea(*terrain);
  aimAndRelease({0.f, 1080.f});
  for (int i = 0; i < 30 && grenade->isMovementActive(); ++i) frames(1);
  seconds(0.1f);
  EXPECT_NEAR(half->velocity().x, 1.25f, 0.06f);
  EXPECT_NEAR(half->velocity().y, 0.f, 0.15f);
  seconds(1.5f);
  EXPECT_FALSE(grenade->gameObject().activeSelf());
  EXPECT_EQ(shakes->count, 1);
  EXPECT_FLOAT_EQ(grenade->clipper()->clipperRadius(), 1.f);
  test::expectNear(grenade->transform().position(), {8.f, 2.f, -0.05f}, 1e-3f);
  double expected = polygonArea(1.5, 24) + polygonArea(1.25, 24) + polygonArea(1.0, 24);
  EXPECT_NEAR(before - itemtest::terrainArea(*terrain), expected, 0.1);
}

// The tween hop rises 4 above the way to its target, lands there after 1 s and carves as a hop.
TEST_F(ThrownItemTest, GrenadeTweenHopLandsOnItsTargetAfterASecond) {
  auto* grenade = toolOf<VornCore::GrenadeItem>(platformWith({"Grenade"}, *terrain));
  grenade->gameObject().setActive(true);
  const engine::Vector3 start = grenade->transform().position();
  const engine::Vector3 target{5.f, 5.f, start.z};
  double before = itemtest::terrainArea(*terrain);
  grenade->jumpTween(target, 1, 2);
  seconds(0.5f);
  EXPECT_GT(grenade->transform().position().y, std::max(start.y, target.y) + 1.f) << "in the air half way";
  EXPECT_DOUBLE_EQ(itemtest::terrainArea(*terrain), before);
  seconds(0.6f);
  test::expectNear(grenade->transform().position(), target, 1e-4f);
  EXPECT_LT(itemtest::terrainArea(*terrain), before);
  EXPECT_FALSE(grenade->gameObject().activeSelf()) << "the last target point ends it";
}

TEST_F(ThrownItemTest, GrenadeWithoutHopTargetsEndsAtItsLanding) {
  auto* grenade = toolOf<VornCore::GrenadeItem>(platformWith({"Grenade"}, *terrain));
  auto* marker = dynamic_cast<VornCore::GrenadeTargetArea*>(grenade->targetArea());
  for (const auto& point : marker->targetPoints()) runtime.destroyImmediate(&point->gameObject());
  aimAndRelease({0.f, 0.f});
  seconds(0.5f);
  EXPECT_FALSE(grenade->gameObject().activeSelf());
}

TEST(DirectionalDrillTest, EightDirectionsAndChildRunDots) {
  using D = VornCore::DirectionalDrillItem::Direction;
  const float h = 0.70710678f;
  const std::pair<D, engine::Vector3> cases[] = {
      {D::Top, {0, 1, 0}},   {D::TopRight, {h, h, 0}},     {D::Right, {1, 0, 0}}, {D::BottomRight, {h, -h, 0}},
      {D::Bottom, {0, -1, 0}}, {D::BottomLeft, {-h, -h, 0}}, {D::Left, {-1, 0, 0}}, {D::TopLeft, {-h, h, 0}},
  };
  for (const auto& [direction, vector] : cases)
    test::expectNear(VornCore::DirectionalDrillItem::directionFromType(direction), vector, 1e-6f);
  test::expectNear(VornCore::DirectionalDrillItem::directionFromType(D(9)), {}, 0.f);
  const std::pair<float, std::size_t> runs[] = {{10.f, 10u}, {2.5f, 2u}, {3.5f, 4u}};
  for (const auto& [distance, dots] : runs) {
    auto points = VornCore::DirectionalDrillItemDrawer::calculateChildPathPoints({}, {0, 1, 0}, distance, 1.f);
    EXPECT_EQ(points.size(), dots) << distance;
  }
}

// The way a directional drill digs shows on it: its picture points there on the platform and
// all through its flight (it is thrown without a spin).
TEST_F(ThrownItemTest, TheDirectionalDrillsPicturePointsTheWayItDigs) {
  for (const char* name : {"DirectionalDrillBottomLeft", "DirectionalDrillBottomRight"}) {
    SCOPED_TRACE(name);
    auto* drill = toolOf<VornCore::DirectionalDrillItem>(platformWith({name}, *terrain));
    engine::Transform* model = drill->transform().find("Model");
    ASSERT_NE(model, nullptr);
    const engine::Vector3 way = drill->childDirection();
    EXPECT_LT(way.y, -0.5f) << "it digs downwards";
    test::expectNear(model->up(), way, 1e-4f);
    aimAndRelease({0.f, 300.f});
    ASSERT_TRUE(drill->isExecuted()) << "thrown";
    for (int i = 0; i < 8 && drill->gameObject().activeSelf(); ++i) {
      test::expectNear(model->up(), way, 1e-4f);
      frames(1);
    }
    runtime.destroy(&drill->gameObject());
    frames(1);
  }
}

// Through touches: the directional drill lands on its marker, carves its circle there and its
// child drill digs 4 units straight up from the same point.
TEST_F(ThrownItemTest, DirectionalDrillHandsOverToItsChildDrill) {
  auto* drill = toolOf<VornCore::DirectionalDrillItem>(platformWith({"DirectionalDrill"}, *terrain));
  engine::Ref<VornCore::DoubleDrillChildItem> child = drill->childDrill();
  double before = itemtest::terrainArea(*terrain);
  aimAndRelease({0.f, -1080.f});
  frames(12);
  EXPECT_FALSE(drill->gameObject().activeSelf());
  ASSERT_TRUE(child);
  EXPECT_TRUE(child->isMovementActive());
  // The run ends half the child's body short of P + 4 up; the body is still swollen by the throw.
  EXPECT_NEAR(child->targetPoint().x, 5.f, 1e-4f);
  EXPECT_GT(child->targetPoint().y, 6.5f);
  EXPECT_LT(child->targetPoint().y, 6.71f);
  double hole = before - itemtest::terrainArea(*terrain);
  EXPECT_NEAR(hole, polygonArea(drill->radius(), 24), 0.02);
  seconds(1.5f);
  EXPECT_FALSE(child) << "the child drill shrinks away after its own hole";
  EXPECT_GT(before - itemtest::terrainArea(*terrain), hole + 1.5);
}

}  // namespace
