/*
 * Covers delayed calls, counting labels, the pointer test for UI and the point generators. The
 * timed cases register a tween engine with the scene runtime and move time by hand in fixed
 * frames, so a callback can run only while frames() is stepping. The other cases call the helpers
 * directly and need no frames.
 */
#include "framework/extensions/VornExtensions.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneRuntime.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/RectTransform.h"
#include "framework/extensions/TrigonometryUtils.h"

using Vorn::VornExtensions;

namespace {

constexpr float kFrame = 0.02f;

struct DelayedCallTest : ::testing::Test {
  engine::SceneRuntime runtime;
  engine::TweenEngine tweens;
  engine::Component* owner = runtime.createObject("Owner")->addComponent<engine::Component>();

  // The tween engine advances only as a system of the runtime; without this line no delayed call
  // would ever run.
  DelayedCallTest() { runtime.addSystem(&tweens); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) runtime.frame(kFrame);
  }
};

TEST_F(DelayedCallTest, NextFrameIsNeverSynchronous) {
  int calls = 0;
  VornExtensions::nextFrame(owner, [&] { ++calls; });
  EXPECT_EQ(calls, 0);
  frames(1);
  EXPECT_EQ(calls, 1);
  frames(3);
  // Three further frames show that the call is made once and does not repeat.
  EXPECT_EQ(calls, 1);
}

TEST_F(DelayedCallTest, DelayRunsOnUnscaledTimeAndCanBeCancelled) {
  // The time scale is global, so the test sets it back to 1 at its end for the tests that follow.
  engine::Time::setTimeScale(0.f);
  int calls = 0, cancelled = 0;
  VornExtensions::delayCall(owner, 0.1f, [&] { ++calls; });
  engine::Tween kept = VornExtensions::delayCall(owner, 0.1f, [&] { ++cancelled; });
  kept.kill();
  // 4 frames make 0.08 s, short of the 0.1 s delay, and 2 more make 0.12 s. The test avoids
  // checking at exactly 0.1 s, where float rounding would decide.
  frames(4);
  EXPECT_EQ(calls, 0);
  frames(2);
  EXPECT_EQ(calls, 1) << "paused game time does not hold it back";
  EXPECT_EQ(cancelled, 0);
  engine::Time::setTimeScale(1.f);
}

TEST_F(DelayedCallTest, CallOfADestroyedComponentIsDropped) {
  int calls = 0;
  VornExtensions::delayCall(owner, 0.05f, [&] { ++calls; });
  runtime.destroy(&owner->gameObject());
  // 0.2 s pass, four times the delay, so a call that survived its owner would show.
  frames(10);
  EXPECT_EQ(calls, 0);
}

TEST_F(DelayedCallTest, CountingLabels) {
  auto* object = runtime.createObject("Label", nullptr, std::make_unique<engine::RectTransform>());
  auto label = object->addComponent<engine::Text>();

  VornExtensions::DOText(*label, 0, 10, 0.f);
  EXPECT_EQ(label->text(), "10") << "no duration: at once";
  VornExtensions::DOTextCount(*label, 1.f, 12.5f, 20, -1.f);
  // Without a duration the end value stands alone; the timed count further down also shows the
  // total.
  EXPECT_EQ(label->text(), "12.5");

  VornExtensions::DOText(*label, 0, 10, 1.f);
  // 3 frames are 0.06 s of 1 s. At an even pace that is 0.6 of 10, which rounds up to 1.
  frames(3);
  int early = std::stoi(label->text());
  EXPECT_GE(early, 1) << "rounded up, so any progress shows";
  EXPECT_LE(early, 3);
  frames(60);
  EXPECT_EQ(label->text(), "10");

  VornExtensions::DOTextCount(*label, 0.f, 5.f, 9, 0.1f);
  frames(10);
  EXPECT_EQ(label->text(), "5 / 9");
}

TEST(VornExtensions, PointerOverUiPicksTheFirstHitOnTheUiLayer) {
  engine::SceneRuntime runtime;
  engine::RaycastResult game, ui, hit;
  game.gameObject = runtime.createObject("World");
  ui.gameObject = runtime.createObject("Button");
  ui.layer = VornExtensions::Layer_UI;
  EXPECT_TRUE(VornExtensions::IsPointerOverUIElement({game, ui}, hit));
  EXPECT_EQ(hit.gameObject, ui.gameObject);
  EXPECT_FALSE(VornExtensions::IsPointerOverUIElement({game}, hit));
  EXPECT_EQ(hit.gameObject, game.gameObject) << "no UI hit: the first hit";
  EXPECT_FALSE(VornExtensions::IsPointerOverUIElement({}, hit));
  // hit still holds the result of the call before, so this proves that an empty list resets it.
  EXPECT_FALSE(hit.isValid());
}

TEST(TrigonometryUtils, SpiralsHaveTheirCountsAndRadii) {
  using VornCore::TrigonometryUtils;
  EXPECT_TRUE(TrigonometryUtils::randomSphere_GoldenRatio(0, 1.f).empty());
  EXPECT_TRUE(TrigonometryUtils::randomCircle_FibonacciSpiral2D(-3, 1.f).empty());
  auto single = TrigonometryUtils::randomSphere_FibonacciSphereAlgorithm(1, 2.f);
  ASSERT_EQ(single.size(), 1u);
  EXPECT_EQ(single[0], (engine::Vector3{0.f, 2.f, 0.f})) << "one sample is defined";
  auto sphere = TrigonometryUtils::randomSphere_FibonacciSphereAlgorithm(50, 2.f);
  ASSERT_EQ(sphere.size(), 50u);
  // The samples run from the top pole to the bottom one, both included.
  EXPECT_FLOAT_EQ(sphere.front().y, 2.f);
  EXPECT_FLOAT_EQ(sphere.back().y, -2.f);
  for (auto p : sphere) EXPECT_NEAR(p.magnitude(), 2.f, 1e-4f);
  for (auto p : TrigonometryUtils::randomCircle_GoldenRatio2D(40, 3.f)) EXPECT_LE(p.magnitude(), 3.f + 1e-5f);
  // The position itself is not fixed, so only its distance from the centre is checked, with room
  // for float error.
  EXPECT_NEAR(TrigonometryUtils::randomPosOnSphere(4.f).magnitude(), 4.f, 1e-4f);
  EXPECT_LE(TrigonometryUtils::randomPosInSphere(4.f).magnitude(), 4.f + 1e-4f);
}

}  // namespace
