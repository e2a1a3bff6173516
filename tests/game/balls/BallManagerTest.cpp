/*
 * Checks the registry of live balls: ids and names, removal signals, the settle check and the
 * batched clean-up at level end, along with a few rules of Ball itself. The fixture records the
 * remaining count sent with each removal signal and listens for the event raised when the last
 * ball is gone. Tests spawn balls through the world, destroy or freeze them, step time, and
 * compare the recorded signals with the number of pooled balls.
 */
#include "game/balls/BallManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics2d/Rigidbody2D.h"
#include "engine/services/Log.h"
#include "game/events/Events.h"
#include "game/balls/Ball.h"
#include "support/GameplayWorld.h"

namespace {

using VornCore::Ball;

class BallManagerTest : public ::testing::Test {
 protected:
  BallManagerTest() {
    world.events->listen(Events::ALL_BALLS_CONSUMED);
    // Storing the remaining count of each signal lets one comparison check the number, the order
    // and the values of the removals.
    world.ballManager->onBallRemoved.connect([this](int remaining) { removals.push_back(remaining); });
  }
  int consumed() const { return world.events->count("ALL_BALLS_CONSUMED"); }

  std::vector<Ball*> spawn(int n) {
    std::vector<Ball*> balls;
    // Balls are placed one unit apart along x, so ball i starts at x = i.
    for (int i = 0; i < n; ++i) balls.push_back(world.spawnBall({float(i), 0.f, 0.f}));
    return balls;
  }
  // An inactive game object is taken as returned to the pool.
  static int pooledCount(const std::vector<Ball*>& balls) {
    int n = 0;
    for (Ball* b : balls) n += b->gameObject().activeSelf() ? 0 : 1;
    return n;
  }

  test::GameplayWorld world;
  std::vector<int> removals;
};

TEST_F(BallManagerTest, NamesBallsInOrderReportsRemovalsAndRaisesAllConsumedOnce) {
  std::vector<Ball*> balls = spawn(3);
  EXPECT_EQ(balls[0]->name(), "Ball-0");
  EXPECT_EQ(balls[1]->name(), "Ball-1");
  EXPECT_EQ(balls[2]->name(), "Ball-2");
  EXPECT_EQ(balls[2]->ID(), 2);

  // Removing the middle ball first shows that order does not matter: the counts run 2, 1, 0 and
  // the event comes only with the last. Both values of the destroy() flag lead to the same
  // signals.
  balls[1]->destroy(false);
  EXPECT_EQ(removals, std::vector<int>{2});
  balls[0]->destroy(true);
  balls[2]->destroy(false);
  EXPECT_EQ(removals, (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(consumed(), 1);
  EXPECT_FALSE(world.ballManager->hasAnyBalls());
  EXPECT_EQ(pooledCount(balls), 3);
}

TEST_F(BallManagerTest, ABallDestroyedTwiceCountsAndPoolsOnce) {
  std::vector<Ball*> balls = spawn(2);
  balls[0]->destroy(true);
  // The repeated call must neither send a second signal nor lower the count, or the consumed event
  // would come while a ball is still in play.
  balls[0]->destroy(true);  // a second contact of the same step
  EXPECT_EQ(removals, std::vector<int>{1});
  balls[1]->destroy(false);
  balls[1]->destroy(false);
  EXPECT_EQ(removals, (std::vector<int>{1, 0}));
  EXPECT_EQ(consumed(), 1);
}

TEST_F(BallManagerTest, IdsRunOnAndAreNeverReusedAndADoubleAddOnlyWarns) {
  std::vector<Ball*> first = spawn(2);
  first[0]->destroy(false);
  // Ids 0 and 1 are used up, so the new ball is 2 although ball 0 has gone.
  Ball* again = world.spawnBall();
  EXPECT_EQ(again->name(), "Ball-2");
  world.ballManager->add(*again);
  // Ball-1 and Ball-2 are registered; adding Ball-2 again leaves the count at two.
  EXPECT_EQ(world.ballManager->currentBallCount(), 2);
  auto log = engine::Log::entries();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back().text, "[BallManager::add] 'Ball-2' already in list!");
}

TEST_F(BallManagerTest, RemovingAnUnregisteredBallStillReportsTheCount) {
  spawn(2);
  // Taken straight from the pooler, this ball never passes through the manager's registration.
  // remove() therefore returns false, yet the signal still goes out with the unchanged count of 2.
  Ball* stray = VornCore::ObjectPooler::Spawn<Ball>("Entity/Ball", {});
  EXPECT_FALSE(world.ballManager->remove(*stray));
  EXPECT_EQ(removals, std::vector<int>{2});
}

TEST(BallTest, IsMovingOnlyAboveTheThresholdOnEitherAxis) {
  test::GameplayWorld world;
  Ball* ball = world.spawnBall();
  struct Case {
    engine::Vector2 velocity;
    bool moving;
  };
  // The axes are compared one by one against a limit of 1 that itself counts as still. So (1, 1)
  // is not moving although its length is about 1.41, while -1.01 on one axis is enough.
  for (const Case& c : {Case{{0.5f, -1.f}, false}, Case{{0.5f, -1.01f}, true}, Case{{1.f, 1.f}, false},
                        Case{{-1.2f, 0.f}, true}, Case{{0.f, 0.f}, false}}) {
    ball->rb()->setVelocity(c.velocity);
    EXPECT_EQ(ball->isMoving(), c.moving) << c.velocity.x << ", " << c.velocity.y;
  }
}

TEST_F(BallManagerTest, SettleCheckCallsBackOneScanAfterTheFirstStillScan) {
  std::vector<Ball*> balls = spawn(3);
  world.ballManager->puase();  // frozen balls are at rest
  int calls = 0;
  world.ballManager->checkBallMovementState([&] { ++calls; });
  world.seconds(0.09f);
  EXPECT_EQ(calls, 0) << "the first pass only marks the check finished";
  // The total is now 0.14 s, enough for the second scan, which makes the call. The long step after
  // it shows that the check ends there and does not repeat.
  world.seconds(0.05f);
  EXPECT_EQ(calls, 1);
  world.seconds(1.f);
  EXPECT_EQ(calls, 1);
}

TEST_F(BallManagerTest, SettleCheckNeverCallsBackWhileABallKeepsMoving) {
  std::vector<Ball*> balls = spawn(2);
  world.ballManager->puase();
  // Only this ball is released from the freeze, so it alone must hold the check open.
  balls[1]->resume();
  balls[1]->rb()->setGravityScale(0.f);
  balls[1]->rb()->setVelocity({0.f, -3.f});
  int calls = 0;
  world.ballManager->checkBallMovementState([&] { ++calls; });
  for (int i = 0; i < 60; ++i) {
    // The velocity is set again before each frame so that nothing in the simulation can bring the
    // ball to rest during the 60 frames.
    balls[1]->rb()->setVelocity({0.f, -3.f});
    world.frames(1);
  }
  EXPECT_EQ(calls, 0);
  balls[1]->pause();
  // Once the last moving ball is frozen, the same check completes without being started again.
  world.seconds(0.25f);
  EXPECT_EQ(calls, 1);
}

TEST_F(BallManagerTest, ARestartedSettleCheckReplacesTheRunningOne) {
  spawn(1);
  world.ballManager->puase();
  int first = 0, second = 0;
  world.ballManager->checkBallMovementState([&] { ++first; });
  // The second request drops the first callback for good: it is not queued behind the new one.
  world.ballManager->checkBallMovementState([&] { ++second; });
  world.seconds(0.5f);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(BallManagerTest, LevelCompletedFreezesAndReturnsEveryBallInBatchesSilently) {
  std::vector<Ball*> balls = spawn(60);
  world.raise(Events::LEVEL_COMPLETED, Vorn::ObjectPayload());
  EXPECT_FALSE(balls[59]->rb()->simulated()) << "all balls freeze at once";
  // 60 balls with a batch count of 20: a splash and a frame on every fourth ball.
  int frames = 0;
  // The frame limit ends the loop if some ball never reaches the pool; the checks below then fail
  // instead of the test hanging.
  while (pooledCount(balls) < 60 && frames < 100) {
    world.frames(1);
    ++frames;
  }
  EXPECT_EQ(pooledCount(balls), 60);
  EXPECT_EQ(frames, 15);
  EXPECT_EQ(world.ballManager->currentBallCount(), 0);
  // Clean-up at level end bypasses the removal signal and the consumed event, which would
  // otherwise look like the player losing every ball.
  EXPECT_TRUE(removals.empty());
  EXPECT_EQ(consumed(), 0);
}

TEST_F(BallManagerTest, BatchRemovalReturnsEveryBallEvenWhenOthersAreRemovedMeanwhile) {
  std::vector<Ball*> balls = spawn(10);
  world.raise(Events::LEVEL_COMPLETED, Vorn::ObjectPayload());
  // Balls still in the registry are hit by doors while the batch walks it.
  balls[2]->destroy(false);
  balls[3]->destroy(false);
  world.frames(20);
  EXPECT_EQ(pooledCount(balls), 10);
}

TEST(BallDuplicateTest, SoundAndHapticAtMostEveryTenthOfASecond) {
  test::GameplayWorld world;
  world.seconds(1.f);
  // A positive answer also starts the waiting time, so asking is not free of side effects.
  EXPECT_TRUE(Ball::isHapticAvailable());
  world.frames(3);  // 0.05 s
  EXPECT_FALSE(Ball::isHapticAvailable());
  // Seven frames make 0.117 s since the granted call, but only 0.067 s since the refused one. The
  // answer is true, so a refusal does not restart the wait.
  world.frames(4);  // just over 0.1 s after the first
  EXPECT_TRUE(Ball::isHapticAvailable());
}

TEST(BallDuplicateTest, DuplicateSpawnsAPooledBallAtTheOrigin) {
  test::GameplayWorld world;
  Ball* copy = Ball::Duplicate(world.ballManager->ballPrefab());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->transform().position(), engine::Vector3::zero());
}

}  // namespace
