/*
 * Checks what a gate does with the balls that pass it: a multiplying gate adds copies, a
 * subtracting one swallows balls until its value is used up, and a movable one slides until the
 * level is completed. Most tests call pass(), which stands in for the trigger contact, while one
 * lets a ball really fall through the bar. Each ball keeps a record of the gates it has entered,
 * and copies inherit it, which stops a gate from multiplying its own copies. Copies after the
 * first need further frames to appear.
 */
#include "game/level/MultiplierGate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/ui/Text.h"
#include "game/events/Events.h"
#include "game/balls/Ball.h"
#include "support/GameplayWorld.h"

namespace {

using test::GameplayWorld;
using VornCore::Ball;
using VornCore::MultiplierGate;
using VornCore::OpType;

class MultiplierGateTest : public ::testing::Test {
 protected:
  // A gate at the origin whose bar is a trigger of width 1.5, with its label.
  MultiplierGate* makeGate(OpType op, int value, bool movable = false) {
    engine::GameObject* root = world.runtime.createObject("Gate");
    // Inactive until all fields are set, so the gate wakes with its bar, label and config linked.
    root->setActive(false);
    engine::GameObject* bar = world.runtime.createObject("Bar", &root->transform());
    auto trigger = bar->addComponent<engine::BoxCollider2D>();
    trigger->setIsTrigger(true);
    trigger->setSize({1.f, 0.2f});
    engine::GameObject* label = world.runtime.createObject("Label", &root->transform());
    // The fixture keeps only the newest label, so after two makeGate() calls text belongs to the
    // second gate.
    text = label->addComponent<engine::Text>();
    auto gate = root->addComponent<MultiplierGate>();
    engine::setField(*gate, "_opType", int(op));
    engine::setField(*gate, "_value", value);
    engine::setField(*gate, "_isMovable", movable);
    engine::setField(*gate, "_gate", GameplayWorld::refTo(*trigger));
    engine::setField(*gate, "_text", GameplayWorld::refTo(*text));
    engine::setField(*gate, "_configSO", "data/ConfigSO.json", &world.assets);
    root->setActive(true);
    gate->initialize();
    return gate;
  }
  // The trigger path of a ball: record the gate, then ask it to run its operation.
  static void pass(Ball& ball, MultiplierGate& gate) {
    // The record comes first because the copies take it over from the moment of entry. A second
    // entry into the same gate throws, so a test may pass a ball through a gate only once.
    ball.enterMultiplierGate(gate);
    gate.requestExecuteOp(ball);
  }
  int ballCount() const { return world.ballManager->currentBallCount(); }

  GameplayWorld world;
  engine::Text* text = nullptr;
};

TEST_F(MultiplierGateTest, MultiplyMakesValueMinusOneCopiesOnePerFrameEachRecordedAtTheGate) {
  struct Case {
    int value;
    int copies;
  };
  engine::Physics2D::setGravity({0.f, 0.f});  // copies stay where they were placed
  // The ball itself counts towards the value: X1 adds nothing, X2 one copy and X5 four. For X5 the
  // first copy comes within pass() and the other three in the following frames.
  for (const Case& c : {Case{1, 0}, Case{2, 1}, Case{3, 2}, Case{5, 4}}) {
    MultiplierGate* gate = makeGate(OpType::Multiply, c.value);
    // Starts the count afresh, so that balls of the case before are not counted in this one.
    world.ballManager->initialize();
    Ball* ball = world.spawnBall({0.f, 2.f, 0.f});
    pass(*ball, *gate);
    EXPECT_EQ(ballCount(), c.copies > 0 ? 2 : 1) << "X" << c.value << ": the first copy at once";
    // More frames than the remaining copies need, so one copy too many would show up in the count.
    world.frames(c.value + 1);
    ASSERT_EQ(ballCount(), 1 + c.copies) << "X" << c.value;
    for (const auto& b : world.ballManager->balls()) {
      EXPECT_TRUE(b->hasInteractedWithGate(*gate)) << b->name();
      EXPECT_EQ(b->transform().position(), (engine::Vector3{0.f, 2.f, 0.f})) << "copies start where the ball entered";
    }
    EXPECT_EQ(text->text(), "X" + std::to_string(c.value));
  }
}

TEST_F(MultiplierGateTest, ACopyMadeAfterItsAncestorLeftKeepsTheGateRecordFromEntry) {
  MultiplierGate* gate = makeGate(OpType::Multiply, 3);
  Ball* ball = world.spawnBall();
  pass(*ball, *gate);
  // The first copy exists by now and the second is still due. That one must not read its gate
  // record from the ancestor, which has already lost it, so the two balls left are both copies
  // with the record intact.
  ball->destroy(false);  // the ancestor hits a saw at once; its record is cleared in the pool
  world.frames(2);
  ASSERT_EQ(ballCount(), 2);
  for (const auto& b : world.ballManager->balls()) {
    EXPECT_TRUE(b->hasInteractedWithGate(*gate)) << b->name() << " must not be multiplied here again";
    EXPECT_TRUE(dynamic_cast<Ball*>(b.get())->duplicated());
  }
}

TEST_F(MultiplierGateTest, SubtractionSwallowsValueBallsThenDisappearsAndSwallowsNoMore) {
  MultiplierGate* gate = makeGate(OpType::Subtraction, 2);
  std::vector<Ball*> balls{world.spawnBall(), world.spawnBall(), world.spawnBall()};
  // The value falls from 2 to 1 with the first ball, and the second uses it up and destroys the
  // gate. The third ball is the one still counted at the end.
  pass(*balls[0], *gate);
  EXPECT_FALSE(balls[0]->gameObject().activeSelf());
  EXPECT_EQ(text->text(), "-1");
  pass(*balls[1], *gate);
  EXPECT_TRUE(gate->isDestroyed());
  EXPECT_FALSE(text->gameObject().activeSelf());
  pass(*balls[2], *gate);  // a third ball touching the bar in the same step
  EXPECT_TRUE(balls[2]->gameObject().activeSelf());
  EXPECT_EQ(ballCount(), 1);
}

TEST_F(MultiplierGateTest, AfterLevelCompletedAMultiplyingGateIgnoresBallsButSubtractionGoesOn) {
  MultiplierGate* multiply = makeGate(OpType::Multiply, 3);
  MultiplierGate* subtract = makeGate(OpType::Subtraction, 5);
  world.raise(Events::LEVEL_COMPLETED, Vorn::ObjectPayload());
  Ball* a = world.spawnBall({5.f, 5.f, 0.f});
  Ball* b = world.spawnBall({6.f, 5.f, 0.f});
  // Taken after both balls are spawned, so any copy would push the count above it.
  int before = ballCount();
  pass(*a, *multiply);
  world.frames(3);
  EXPECT_LE(ballCount(), before) << "no copies";
  pass(*b, *subtract);
  EXPECT_FALSE(b->gameObject().activeSelf());
  EXPECT_EQ(subtract->value(), 4);
}

TEST_F(MultiplierGateTest, ABallFallingThroughTheBarIsMultipliedOnce) {
  MultiplierGate* gate = makeGate(OpType::Multiply, 2);
  world.spawnBall({0.f, 1.f, 0.f});
  // The copy starts where the ball entered and so falls through the bar as well. Without the
  // inherited record it would be multiplied again and the count would pass 2.
  world.seconds(1.5f);
  EXPECT_EQ(ballCount(), 2);
  for (const auto& b : world.ballManager->balls()) EXPECT_TRUE(b->hasInteractedWithGate(*gate));
}

TEST_F(MultiplierGateTest, EnteringTheSameGateTwiceThrows) {
  MultiplierGate* gate = makeGate(OpType::Multiply, 2);
  Ball* ball = world.spawnBall();
  ball->enterMultiplierGate(*gate);
  // Entering twice is an error of the caller, which has to ask hasInteractedWithGate() first.
  EXPECT_THROW(ball->enterMultiplierGate(*gate), std::logic_error);
}

TEST_F(MultiplierGateTest, AMovableGateSlidesHalfItsSpanEachWayAndStopsAtLevelCompleted) {
  MultiplierGate* gate = makeGate(OpType::Multiply, 2, true);
  auto x = [&] { return gate->transform().localPosition().x; };
  // The gate moves left first, at about one unit a second: -0.5 after 0.5 s, back at 0 after 1 s
  // and 0.25 to the right after 1.25 s. The event then comes in the middle of a leg, not at a
  // turning point.
  world.seconds(0.5f);
  EXPECT_NEAR(x(), -0.5f, 0.05f);
  world.seconds(0.5f);
  EXPECT_NEAR(x(), 0.f, 0.05f);
  world.seconds(0.25f);
  EXPECT_NEAR(x(), 0.25f, 0.05f);
  world.raise(Events::LEVEL_COMPLETED, Vorn::ObjectPayload());
  float stopped = x();
  world.seconds(0.5f);
  EXPECT_FLOAT_EQ(x(), stopped) << "the leg in flight stops too";
}

}  // namespace
