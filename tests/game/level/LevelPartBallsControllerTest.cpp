/*
 * Tests the box that holds a level part's balls: where it is anchored, how a shake throws the
 * balls in it, and how left-over balls are removed in batches. The fixture wires the controller on
 * an inactive object and then activates and initializes it. A shake arrives as an event, while
 * removal is a direct call whose callback runs with the last batch.
 */
#include "game/level/LevelPartBallsController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics3d/BoxCollider.h"
#include "game/events/Events.h"
#include "game/balls/Ball.h"
#include "support/GameplayWorld.h"

namespace {

using test::GameplayWorld;
using VornCore::Ball;
using VornCore::LevelPartBallsController;

// A ball box of 10 x 10 with its lower-left corner at the origin.
class LevelPartBallsControllerTest : public ::testing::Test {
 protected:
  LevelPartBallsControllerTest() {
    // Without gravity the balls stay where they are spawned, so a speed measured later comes from
    // the shake alone.
    engine::Physics2D::setGravity({0.f, 0.f});
    engine::GameObject* object = world.runtime.createObject("BallBox");
    // Kept inactive while it is wired, so that the collider size and the config are in place when
    // the components wake.
    object->setActive(false);
    object->addComponent<engine::BoxCollider>()->size = {10.f, 10.f, 1.f};
    box = object->addComponent<LevelPartBallsController>();
    engine::setField(*box, "_configSO", "data/ConfigSO.json", &world.assets);
    object->setActive(true);
    box->initialize();
  }
  std::vector<Ball*> spawnInside(int n) {
    std::vector<Ball*> balls;
    // Rows of nine, one unit apart: ball 0 sits at (0.5, 0.5) and ball 9 at (0.5, 1.5). Even 45
    // balls reach only y = 4.5, well inside the box.
    for (int i = 0; i < n; ++i) balls.push_back(world.spawnBall({0.5f + float(i % 9), 0.5f + float(i / 9), 0.f}));
    world.frames(2);  // the bodies reach the physics world
    return balls;
  }

  GameplayWorld world;
  LevelPartBallsController* box = nullptr;
};

TEST_F(LevelPartBallsControllerTest, TheBoxIsAnchoredAtItsLowerLeftCorner) {
  EXPECT_EQ(box->point(), (engine::Vector2{5.f, 5.f}));
  EXPECT_EQ(box->size(), (engine::Vector2{10.f, 10.f}));
}

TEST_F(LevelPartBallsControllerTest, ShakingThrowsEveryBallInsideIntoTheUpperHalfPlaneAndShakesTheCamera) {
  world.events->listen(Events::SHAKE_CAMERA_WITH_TYPE);
  std::vector<Ball*> inside = spawnInside(5);
  Ball* outside = world.spawnBall({20.f, 20.f, 0.f});
  world.frames(1);
  world.raise(Events::SHAKE_BALLS, ShakeType::High);
  EXPECT_EQ(world.events->count("SHAKE_CAMERA_WITH_TYPE"), 1);
  for (Ball* b : inside) {
    engine::Vector2 v = b->rb()->velocity();
    float speed = std::sqrt(v.x * v.x + v.y * v.y);
    // An impulse of shakeBallForce on the ball's mass.
    EXPECT_NEAR(speed, world.config->shakeBallForce / b->rb()->mass(), 0.01f) << b->name();
    // A throw may be exactly horizontal, so the bound leaves room for a rounding error just below
    // zero.
    EXPECT_GE(v.y, -1e-4f) << b->name();
  }
  EXPECT_EQ(outside->rb()->velocity(), engine::Vector2{});
}

TEST_F(LevelPartBallsControllerTest, LeftOverBallsGoTwentyPerFrameThenTheCallbackRuns) {
  std::vector<Ball*> balls = spawnInside(45);
  int done = 0;
  // Removed balls are deactivated and not freed, so the pointers in balls stay usable and inactive
  // ones can be counted.
  auto pooled = [&] {
    int n = 0;
    for (Ball* b : balls) n += b->gameObject().activeSelf() ? 0 : 1;
    return n;
  };
  // 45 balls go as 20 + 20 + 5: the first batch inside this call, the others one per frame. The
  // callback runs in the same frame as the final five.
  box->destroyRemainingBallsInLevelPart([&] { ++done; });
  EXPECT_EQ(pooled(), 20) << "the first batch at once";
  world.frames(1);
  EXPECT_EQ(pooled(), 40);
  EXPECT_EQ(done, 0);
  world.frames(1);
  EXPECT_EQ(pooled(), 45);
  EXPECT_EQ(done, 1);
  box->destroyRemainingBallsInLevelPart([&] { ++done; });
  world.frames(3);
  EXPECT_EQ(done, 1) << "a second request is discarded";
}

}  // namespace
