/*
 * Covers how a level part, its gate and its door react to balls: damage per ball, the notice of
 * the break, the check that enough balls are left, and the part's naming and placement. The
 * fixture's build() links the object tree while it is inactive, activates it and brings the part
 * to its playing state. Some tests then skip the physics and hand the door a collision through
 * touch(), others remove balls directly, and the last one lets a real ball fall.
 */
#include "game/level/LevelPart.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/physics2d/Collider2D.h"
#include "framework/components/CollisionListener2D.h"
#include "game/events/Events.h"
#include "framework/events/VornConstantsEvents.h"
#include "game/balls/Ball.h"
#include "game/camera/DynamicCameraData.h"
#include "game/level/Door.h"
#include "game/level/Gate.h"
#include "game/terrain/DestructibleTerrain.h"
#include "support/GameplayWorld.h"

namespace {

using test::GameplayWorld;
using VornCore::Ball;
using VornCore::Door;
using VornCore::DoorState;
using VornCore::Gate;
using VornCore::LevelPart;

// Sees, at "GATE_DESTROYED", whether the ball that broke the door is still in play.
class GateWatcher : public engine::Component {
 public:
  // The ball is stored before the listener is added, so the handler has it whenever the event
  // comes.
  void watch(Ball* b) {
    ball = b;
    Vorn::VornExtensions::addListener(this, Events::GATE_DESTROYED, &GateWatcher::onGate);
  }
  Ball* ball = nullptr;
  bool ballInPlayAtBreak = false;
  engine::Ref<Gate> gate;

 private:
  void onGate(engine::Object*, Vorn::Event<engine::Ref<Gate>>& e) {
    gate = e.data();
    // Sampled while the event is being handled. By the time touch() returns the ball is inactive
    // either way, so a later look could not tell the order.
    ballInPlayAtBreak = ball && ball->gameObject().activeSelf();
  }
};

// A level part of a 4 x 4 terrain with its gate and a door: a static box with a collision relay,
// 3 units below the part.
class LevelPartTest : public ::testing::Test {
 protected:
  void build(int health, int factor = 10) {
    engine::GameObject* root = world.runtime.createObject("LevelPart");
    // The tree stays inactive until the gate and door references are set, so no component wakes
    // with a missing link.
    root->setActive(false);
    root->addComponent<VornCore::DynamicCameraData>();
    auto terrain = root->addComponent<DestructibleTerrain>();
    terrain->resolutionX = terrain->resolutionY = 4;
    part = root->addComponent<LevelPart>();
    engine::GameObject* gateObject = world.runtime.createObject("Gate", &root->transform());
    gate = gateObject->addComponent<Gate>();
    engine::GameObject* doorObject = world.runtime.createObject("Door", &gateObject->transform());
    doorObject->transform().setLocalPosition({2.f, -3.f, 0.f});
    doorObject->addComponent<engine::BoxCollider2D>()->setSize({4.f, 0.5f});
    doorObject->addComponent<Vorn::CollisionListener2D>();
    door = doorObject->addComponent<Door>();
    engine::setField(*gate, "_door", GameplayWorld::refTo(*door));
    engine::setField(*part, "_gateController", GameplayWorld::refTo(*gate));
    root->setActive(true);
    VornCore::LevelPartData data;
    data.doorHealth = health;
    data.minimumNumberOfBallsFactor = factor;
    // The order matters: initialize() places the part and sets the door's health, activate()
    // brings it into play, and onTransitionComplete() makes it listen to ball removals.
    part->initialize(0, 0.f, data);
    part->activate();
    part->onTransitionComplete();
  }
  // Hands the door the relayed notice of a ball touching it.
  void touch(Ball& ball) {
    engine::Collision2D collision;
    collision.collider = ball.getComponent<engine::Collider2D>();
    collision.gameObject = &ball.gameObject();
    // The event carries a pointer to the local collision, so the door must handle it before this
    // method returns. The checks right after touch() rely on that too.
    Vorn::Event<const engine::Collision2D*> e(Vorn::VornConstants::Events::ON_COLLISION_ENTER_2D, &collision);
    Vorn::VornExtensions::propagateEvent(door, e);
  }

  GameplayWorld world;
  LevelPart* part = nullptr;
  Gate* gate = nullptr;
  Door* door = nullptr;
};

TEST_F(LevelPartTest, EachBallDamagesTheDoorOnceAndTheBreakingHitRaisesGateDestroyedOnce) {
  world.events->listen(Events::GATE_DESTROYED);
  build(3);
  std::vector<Ball*> balls;
  for (int i = 0; i < 6; ++i) balls.push_back(world.spawnBall({float(10 + i), 10.f, 0.f}));
  // With health 3, ball 0 takes it to 2, its second touch costs nothing, ball 1 takes it to 1 and
  // ball 2 breaks the door. Ball 3 is neither removed nor recorded.
  touch(*balls[0]);
  touch(*balls[0]);  // the same ball again
  EXPECT_EQ(door->health(), 2);
  EXPECT_FALSE(balls[0]->gameObject().activeSelf()) << "a ball that hits the door is removed";
  touch(*balls[1]);
  EXPECT_EQ(world.events->count("GATE_DESTROYED"), 0);
  touch(*balls[2]);
  EXPECT_EQ(door->state(), DoorState::Broken);
  EXPECT_EQ(world.events->count("GATE_DESTROYED"), 1);
  touch(*balls[3]);
  EXPECT_EQ(world.events->count("GATE_DESTROYED"), 1);
  EXPECT_TRUE(balls[3]->gameObject().activeSelf()) << "a broken door lets balls pass";
  // Ids follow the spawn order here, so the first three balls are 0, 1 and 2.
  EXPECT_EQ(door->alreadyHitBalls(), (std::vector<int>{0, 1, 2}));
}

TEST_F(LevelPartTest, TheBreakIsAnnouncedBeforeTheBreakingBallIsRemoved) {
  build(1);
  auto watcher = world.runtime.createObject("Watcher")->addComponent<GateWatcher>();
  Ball* ball = world.spawnBall({10.f, 10.f, 0.f});
  watcher->watch(ball);
  touch(*ball);
  EXPECT_TRUE(watcher->ballInPlayAtBreak);
  EXPECT_EQ(watcher->gate.get(), gate);
  EXPECT_FALSE(ball->gameObject().activeSelf());
}

TEST_F(LevelPartTest, ABallRemovedEarlierInTheSameStepDoesNotDamageTheDoor) {
  build(5);
  Ball* ball = world.spawnBall({10.f, 10.f, 0.f});
  // The physics step can still report a contact for a ball that was removed earlier in that step.
  // The door has to ignore it, or one ball would count twice.
  ball->destroy(true);  // a saw took it first
  touch(*ball);
  EXPECT_EQ(door->health(), 5);
}

TEST_F(LevelPartTest, NotEnoughBallsIsRaisedOnceTheBallsLeftTimesTheFactorFallBelowTheDoorHealth) {
  world.events->listen(Events::NOT_ENOUGH_BALL);
  build(50, 10);
  std::vector<Ball*> balls;
  for (int i = 0; i < 10; ++i) balls.push_back(world.spawnBall({float(10 + i), 10.f, 0.f}));
  // Five balls left are worth 5 * 10 = 50, which is not below the door's 50. Four are worth 40, so
  // the event comes at the sixth removal.
  int left = 10;
  for (Ball* b : balls) {
    b->destroy(false);
    --left;
    // Stopping at the first event keeps in left the number of balls at which it was raised.
    if (world.events->count("NOT_ENOUGH_BALL") > 0) break;
  }
  EXPECT_EQ(left, 4);
}

TEST_F(LevelPartTest, OnlyAListeningPartChecksTheBallsLeft) {
  world.events->listen(Events::NOT_ENOUGH_BALL);
  build(50, 10);
  Ball* ball = world.spawnBall({10.f, 10.f, 0.f});
  // The preparations end the listening, so removing the only ball raises nothing although no balls
  // remain. Once the part listens again, the next removal is noticed.
  part->preTransitionPreparations();
  EXPECT_FALSE(part->listensToBallRemovals());
  ball->destroy(false);
  EXPECT_EQ(world.events->count("NOT_ENOUGH_BALL"), 0);
  part->onTransitionComplete();
  part->onTransitionComplete();  // never registered twice
  world.spawnBall({11.f, 10.f, 0.f})->destroy(false);
  EXPECT_EQ(world.events->count("NOT_ENOUGH_BALL"), 1);
}

TEST_F(LevelPartTest, InitializeNamesPlacesAndDeactivatesEveryPartButTheFirst) {
  build(10);
  EXPECT_EQ(part->gameObject().name(), "LevelPart_0");
  EXPECT_EQ(part->transform().position(), (engine::Vector3{-2.f, -2.f, 0.f}));
  EXPECT_FALSE(part->runTopClipper());
  // The index is appended to the current name, so a second initialize() turns "LevelPart_0" into
  // "LevelPart_0_2". The x is minus half the terrain's width, and the y is minus the offset and
  // half the height: -(10 + 2) = -12.
  part->initialize(2, 10.f, part->levelPartData());
  EXPECT_EQ(part->gameObject().name(), "LevelPart_0_2");
  EXPECT_EQ(part->transform().position(), (engine::Vector3{-2.f, -12.f, 0.f}));
  EXPECT_TRUE(part->runTopClipper());
  EXPECT_FALSE(part->gameObject().activeSelf());
}

TEST_F(LevelPartTest, ABallFallingOntoTheDoorDamagesIt) {
  build(5);
  Ball* ball = world.spawnBall({2.f, -1.f, 0.f});
  // Here nothing is handed to the door: the hit comes from the physics by way of the collision
  // relay, which checks the path that touch() skips.
  world.seconds(1.5f);
  EXPECT_EQ(door->health(), 4);
  EXPECT_FALSE(ball->gameObject().activeSelf());
}

}  // namespace
