/*
 * Runs the haptic manager in a scene with hand-stepped time and reads its pulses from the log of a
 * recording Java bridge. Requests go mostly through the static facade, which passes them to the
 * manager in the scene and does nothing when there is none. Timed requests then send their pulses
 * as frames pass. The settings object is shared between test and manager, so switching haptics off
 * there takes effect at once.
 */
#include "framework/haptics/HapticManager.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/ScopedBinding.h"
#include "engine/debug/RecordingDebugGui.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/time/Time.h"
#include "tests/framework/haptics/HapticFixture.h"
#include "engine/serial/FieldAccess.h"
#include "tests/support/TestWorld.h"

namespace haptictest {
namespace {

using Vorn::HapticFeedbackType;
using Vorn::HapticManager;

constexpr float kStep = 0.01f;

struct HapticManagerTest : HapticFixture {
  HapticManagerTest() {
    manager = runtime.createObject("HapticManager")->addComponent<HapticManager>();
    // The manager refers to this object instead of holding a copy, so later changes to
    // data.disableHaptic reach it and its own changes can be read back.
    engine::setField(*manager, "_dataSO", test::TestWorld::refTo(data));
  }
  // Runs frames of 0.01 s; the game time of each plug-in pulse named `method`.
  std::vector<float> pulseTimes(float seconds, const std::string& method) {
    std::vector<float> times;
    std::size_t seen = callsWith("HapticPlugin." + method + "()").size();
    // Pulses logged before the call have no known time, so they are all given the current one.
    times.insert(times.end(), seen, engine::Time::time());
    // Adding 0.5 rounds to the nearest count: 0.5 / 0.01 may come out just under 50 in float and
    // would otherwise lose a frame.
    for (int i = 0; i < int(seconds / kStep + 0.5f); ++i) {
      runtime.frame(kStep);
      std::size_t now = callsWith("HapticPlugin." + method + "()").size();
      times.insert(times.end(), now - seen, engine::Time::time());
      seen = now;
    }
    return times;
  }
  // Times count from start. The tolerance is one frame plus a little, since a pulse can only fall
  // on a frame. ASSERT_EQ leaves just this helper, and it keeps the loop from reading past the
  // shorter list.
  static void expectTimes(const std::vector<float>& times, const std::vector<float>& expected, float start) {
    ASSERT_EQ(times.size(), expected.size());
    for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i] - start, expected[i], 0.011f) << "pulse " << i;
  }

  engine::SceneRuntime runtime;
  Vorn::BaseDataSO data;
  HapticManager* manager = nullptr;
};

TEST_F(HapticManagerTest, RepeatPulsesAtEachIntervalAndRoundsAFractionalCountUp) {
  struct Case {
    float count;
    std::vector<float> times;
  };
  // A count of 2.5 gives three pulses, while zero and negative counts give none. The 0.5 s watched
  // are far longer than the 0.2 s needed, so a surplus pulse would be seen.
  for (const Case& c : {Case{3, {0.f, 0.1f, 0.2f}}, Case{2.5f, {0.f, 0.1f, 0.2f}}, Case{0, {}}, Case{-1, {}}}) {
    SCOPED_TRACE(c.count);
    runtime.frame(kStep);
    float start = engine::Time::time();
    bridge.clearCalls();
    HapticManager::Repeat(HapticFeedbackType::FeedbackHeavy, c.count, 0.1f);
    expectTimes(pulseTimes(0.5f, "Heavy"), c.times, start);
  }
}

TEST_F(HapticManagerTest, ANewRequestCutsShortOnlyItsOwnKind) {
  runtime.frame(kStep);
  float start = engine::Time::time();
  HapticManager::StartHaptic(HapticFeedbackType::FeedbackLight, 0.1f);
  HapticManager::CreateCustom({HapticFeedbackType::FeedbackError, HapticFeedbackType::FeedbackError}, {0.05f, 0.1f});
  HapticManager::Repeat(HapticFeedbackType::FeedbackHeavy, 3, 0.1f);
  // Stops at 0.05 s, before the second heavy pulse is due at 0.1 s.
  for (int i = 0; i < 5; ++i) runtime.frame(kStep);
  EXPECT_EQ(callsWith("HapticPlugin.Heavy()").size(), 1u);
  HapticManager::Repeat(HapticFeedbackType::FeedbackHeavy, 3, 0.1f);
  // Both pulses logged so far read as 0.05 s: the first repeat gave one, the second its full three.
  std::vector<float> heavy = pulseTimes(0.5f, "Heavy");
  // The second request starts over at 0.05 s and pulses at 0.05, 0.15 and 0.25 s. The pulses of
  // the first one at 0.1 and 0.2 s no longer come.
  expectTimes(heavy, {0.05f, 0.05f, 0.15f, 0.25f}, start);
  EXPECT_EQ(callsWith("HapticPlugin.Error()").size(), 2u);
  // 0.55 s have passed in all, with a pulse at 0 and then every 0.1 s: six up to 0.5 s.
  EXPECT_EQ(callsWith("HapticPlugin.Light()").size(), 6u) << "the endless pulse ran on";

  HapticManager::StopHaptic();
  // A second stop with nothing left to stop must do no harm.
  HapticManager::StopHaptic();
  bridge.clearCalls();
  for (int i = 0; i < 30; ++i) runtime.frame(kStep);
  EXPECT_TRUE(callsWith("HapticPlugin.").empty());
  // The handle stays valid although nothing pulses any more, so valid() does not tell whether a
  // request is running.
  EXPECT_TRUE(manager->conditionalRepetableCoroutine().valid());
}

TEST_F(HapticManagerTest, WithHapticsOffNothingStartsOrReachesThePlugin) {
  data.disableHaptic = true;
  EXPECT_FALSE(manager->isActive());
  HapticManager::Feedback(HapticFeedbackType::FeedbackHeavy);
  HapticManager::Repeat(HapticFeedbackType::FeedbackHeavy, 3, 0.1f);
  // The lists differ in length, which throws when haptics are on. The check for being active
  // therefore has to come before the length check.
  EXPECT_NO_THROW(HapticManager::CreateCustom({HapticFeedbackType::FeedbackError}, {}));
  HapticManager::StartHaptic();
  for (int i = 0; i < 30; ++i) runtime.frame(kStep);
  // Not even the set-up of the plug-in may happen while haptics are off.
  EXPECT_TRUE(bridge.calls().empty());

  manager->setIsActive(true);
  EXPECT_FALSE(data.disableHaptic);
}

TEST_F(HapticManagerTest, UnequalCustomListsThrowAndKeepTheRunningSequence) {
  HapticManager::CreateCustom({HapticFeedbackType::FeedbackError}, {0.05f});
  try {
    manager->createCustom({HapticFeedbackType::FeedbackError}, {0.1f, 0.2f});
    FAIL() << "no exception";
  } catch (const std::invalid_argument& e) {
    // The text is compared exactly, including the unusual capital R.
    EXPECT_STREQ(e.what(), "[HapticManageR::createCustom] type and interval list length is not equal!");
  }
  for (int i = 0; i < 10; ++i) runtime.frame(kStep);
  // The refused request neither stopped the running sequence nor added a pulse of its own.
  EXPECT_EQ(callsWith("HapticPlugin.Error()").size(), 1u);
}

TEST_F(HapticManagerTest, ThePluginIsSetUpOnceInOrderBeforeThePulses) {
  HapticManager::Feedback(HapticFeedbackType::FeedbackHeavy);
  HapticManager::Feedback(HapticFeedbackType::FeedbackSelection);
  // No feedback kind has this number; it must pass without a call or an exception.
  manager->feedback(HapticFeedbackType(42));
  // Compares the whole log, so it also proves that creating the manager alone calls nothing in
  // Java: set-up waits for the first pulse.
  EXPECT_EQ(bridge.callLog(), (std::vector<std::string>{
                                  "findClass com.digfall.engine.DigfallPlayer",
                                  "getStatic com.digfall.engine.DigfallPlayer.currentActivity",
                                  "call android.app.Activity.getSystemService(\"vibrator\")",
                                  "new com.vorngames.pluginhaptic.HapticPlugin()",
                                  "call com.vorngames.pluginhaptic.HapticPlugin.setVibrator(<android.os.Vibrator>)",
                                  "call com.vorngames.pluginhaptic.HapticPlugin.Heavy()",
                                  "call com.vorngames.pluginhaptic.HapticPlugin.Selection()",
                              }));
}

TEST_F(HapticManagerTest, NoManagerIgnoresTheFacade) {
  // The manager member points to a destroyed object from here on, so only the static calls are
  // used.
  runtime.destroyImmediate(&manager->gameObject());
  HapticManager::Feedback(HapticFeedbackType::FeedbackHeavy);
  HapticManager::Repeat();
  HapticManager::StopHaptic();
  EXPECT_TRUE(bridge.calls().empty());
}

TEST_F(HapticManagerTest, ThePulseRecordDrawsAShrinkingBoxOfItsKind) {
  engine::RecordingDebugGui gui;
  engine::ScopedBinding<engine::DebugGui> binding(&gui);
  Vorn::HapticFeedbackData heavy(HapticFeedbackType::FeedbackHeavy);
  EXPECT_FLOAT_EQ(heavy.lifeTime, 0.45f);
  heavy.debug(2, nullptr);
  // 45 frames of 0.005 s are 0.225 s, half of 0.45 s.
  for (int i = 0; i < 45; ++i) runtime.frame(kStep * 0.5f);  // half its life
  heavy.debug(2, nullptr);
  ASSERT_EQ(gui.draws().size(), 2u);
  // The first argument of debug() picks the column: index 2 starts at x = 200 with boxes 100 wide.
  EXPECT_EQ(gui.draws()[0].box, (engine::Rect{200.f, 0.f, 100.f, 100.f}));
  // At half its life the box is 50 wide and stays centred in its column: 200 + (100 - 50) / 2 =
  // 225.
  EXPECT_NEAR(gui.draws()[1].box.x, 225.f, 0.5f);
  EXPECT_NEAR(gui.draws()[1].box.width, 50.f, 1.f);
  EXPECT_EQ(gui.draws()[1].tint, (engine::Color{1.f, 0.f, 0.f, 1.f}));
  EXPECT_FALSE(heavy.isComplete());
  // Another 0.3 s bring the age to 0.525 s, past the lifetime of 0.45 s.
  for (int i = 0; i < 30; ++i) runtime.frame(kStep);
  EXPECT_TRUE(heavy.isComplete());
  EXPECT_EQ(Vorn::HapticFeedbackData(HapticFeedbackType::FeedbackError).lifeTime, 1.f);
}

}  // namespace
}  // namespace haptictest
