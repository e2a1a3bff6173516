/*
 * Checks which Java vibration calls each feedback kind produces at different Android API levels. A
 * recording bridge stands in for the phone, so the tests read the call log and no device is
 * needed. Newer levels get effect objects, while older ones fall back to plain durations or wait
 * and vibrate patterns, with log lines on the way. The conversion to patterns and the table of
 * amplitudes are also tested on their own.
 */
#include "framework/haptics/AndroidVibrationEngine.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/services/Log.h"
#include "tests/framework/haptics/HapticFixture.h"

namespace haptictest {
namespace {

using Vorn::AndroidVibrationEngine;
using Vorn::HapticFeedbackType;

// A fresh phone of the given SDK level.
struct Phone : HapticFixture {
  // The level varies inside a test, so phones are created by hand instead of by TEST_F. That needs
  // a body for TestBody, which is pure virtual in the base class.
  explicit Phone(int sdk) : HapticFixture(sdk) {}
  void TestBody() override {}
  // The effect factories and vibrator calls, in order.
  std::vector<std::string> vibrations() const {
    std::vector<std::string> found;
    // Drops the lookups that set up the vibrator. rfind with position 0 matches only at the start
    // of the line, so it works as a prefix test.
    for (const std::string& line : bridge.callLog())
      if (line.rfind("callStatic", 0) == 0 || line.find("Vibrator.vibrate(") != std::string::npos) found.push_back(line);
    return found;
  }
};

TEST(AndroidVibrationEngineTest, EachKindTakesThePathOfItsApiLevel) {
  const std::string effect = "call android.os.Vibrator.vibrate(<android.os.VibrationEffect>)";
  struct Case {
    int sdk;
    HapticFeedbackType type;
    std::vector<std::string> calls;
    int logLines;
  };
  // Single pulses use a predefined effect from API 29 and a one-shot with duration and amplitude
  // on 27 and 28; on 24 only the duration is left. Sequences use a waveform on 26 and 30, a
  // pattern on 21 and 24, and one 20 ms pulse on 20. The last argument, -1, means no repeat. Soft
  // and Rigid make no call.
  const std::vector<Case> cases = {
      {30, HapticFeedbackType::FeedbackHeavy, {"callStatic android.os.VibrationEffect.createPredefined(5)", effect}, 0},
      {29, HapticFeedbackType::FeedbackLight, {"callStatic android.os.VibrationEffect.createPredefined(0)", effect}, 0},
      {27, HapticFeedbackType::FeedbackHeavy, {"callStatic android.os.VibrationEffect.createOneShot(20L, 250)", effect}, 1},
      {28, HapticFeedbackType::FeedbackSelection, {"callStatic android.os.VibrationEffect.createOneShot(20L, 15)", effect}, 1},
      {24, HapticFeedbackType::FeedbackHeavy, {"call android.os.Vibrator.vibrate(20L)"}, 2},
      {30, HapticFeedbackType::FeedbackSuccess,
       {"callStatic android.os.VibrationEffect.createWaveform(long[25, 125, 25], int[50, 0, 50], -1)", effect}, 0},
      {26, HapticFeedbackType::FeedbackWarning,
       {"callStatic android.os.VibrationEffect.createWaveform(long[25, 200, 25], int[50, 0, 150], -1)", effect}, 0},
      {24, HapticFeedbackType::FeedbackSuccess, {"call android.os.Vibrator.vibrate(long[0, 25, 125, 25], -1)"}, 1},
      {21, HapticFeedbackType::FeedbackError,
       {"call android.os.Vibrator.vibrate(long[0, 25, 75, 25, 75, 25, 75, 25], -1)"}, 1},
      {20, HapticFeedbackType::FeedbackError, {"call android.os.Vibrator.vibrate(20L)"}, 1},
      {30, HapticFeedbackType::FeedbackSoft, {}, 0},
      {30, HapticFeedbackType::FeedbackRigid, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "API " << c.sdk << " kind " << int(c.type));
    // A new phone for each case also starts the engine afresh, because the fixture releases it on
    // destruction. Otherwise the level of the case before could linger.
    Phone phone(c.sdk);
    engine::Log::Capture log;
    AndroidVibrationEngine::feedback(c.type);
    EXPECT_EQ(phone.vibrations(), c.calls);
    // The count shows how far a request fell back: a heavy pulse logs one line on API 27 and two
    // on API 24.
    EXPECT_EQ(int(log.lines().size()), c.logLines) << log.text();
    if (c.logLines > 0) {
      EXPECT_TRUE(log.contains("Not Supported! Current API Level: " + std::to_string(c.sdk))) << log.text();
    }
  }
}

TEST(AndroidVibrationEngineTest, TheVibratorIsAskedOnlyFromApiEleven) {
  for (int sdk : {10, 11, 33}) {
    SCOPED_TRACE(sdk);
    Phone phone(sdk);
    // The recorded phone does have a vibrator, so the false on API 10 comes from the level alone,
    // and Java is not asked at all.
    EXPECT_EQ(AndroidVibrationEngine::hasVibrator(), sdk >= 11);
    EXPECT_EQ(phone.callsWith("hasVibrator").size(), sdk >= 11 ? 1u : 0u);
  }
}

TEST(AndroidVibrationEngineTest, WaveformsBecomeWaitVibratePatterns) {
  struct Case {
    std::vector<std::int64_t> timings;
    std::vector<std::int32_t> amplitudes;
    std::vector<std::int64_t> pattern;
  };
  // A pattern alternates wait and vibrate and starts with a wait, so a waveform that starts with a
  // vibration gets a leading 0. Neighbours of the same sort are added up: 10 + 20 silent and 30 +
  // 40 vibrating give 30, 70. Silence at the end is dropped, and a waveform of nothing but silence
  // gives an empty pattern. Amplitudes count only as zero or not zero.
  const std::vector<Case> cases = {
      {{25, 125, 25}, {50, 0, 50}, {0, 25, 125, 25}},
      {{25, 200, 25}, {50, 0, 150}, {0, 25, 200, 25}},
      {{25, 75, 25, 75, 25, 75, 25}, {50, 0, 50, 0, 50, 0, 250}, {0, 25, 75, 25, 75, 25, 75, 25}},
      {{10, 20, 30, 40}, {0, 0, 100, 100}, {30, 70}},
      {{10, 20, 30}, {80, 0, 0}, {0, 10}},
      {{10, 20}, {0, 0}, {}},
      {{}, {}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(AndroidVibrationEngine::remapWaveFormToPattern(c.timings, c.amplitudes), c.pattern);

  engine::Log::Capture log;
  // Lists of unequal length cannot be paired, so the result is empty and the log names both
  // lengths.
  EXPECT_TRUE(AndroidVibrationEngine::remapWaveFormToPattern({10, 20, 30}, {50, 0}).empty());
  EXPECT_TRUE(log.contains("3 timings but 2 amplitudes")) << log.text();
}

TEST(AndroidVibrationEngineTest, AmplitudesOfThePredefinedEffects) {
  using Vorn::VibrationEffectID;
  // 15 and 250 are the strengths seen in the one-shot rows above, for a selection on API 28 and a
  // heavy pulse on API 27.
  EXPECT_EQ(AndroidVibrationEngine::amplitudeMapper(VibrationEffectID::EffectClick), 15);
  EXPECT_EQ(AndroidVibrationEngine::amplitudeMapper(VibrationEffectID::EffectDoubleClick), 50);
  EXPECT_EQ(AndroidVibrationEngine::amplitudeMapper(VibrationEffectID::EffectTick), 150);
  // Id 3 gets 30, the same value as DefaultAmplitude.
  EXPECT_EQ(AndroidVibrationEngine::amplitudeMapper(VibrationEffectID(3)), 30);
  EXPECT_EQ(AndroidVibrationEngine::amplitudeMapper(VibrationEffectID::EffectHeavyClick), 250);
  EXPECT_EQ(AndroidVibrationEngine::amplitudeMapper(VibrationEffectID::DefaultAmplitude), 30);
}

}  // namespace
}  // namespace haptictest
