/*
 * Turns a feedback kind into calls on Android's vibrator service through the Java bridge. feedback
 * chooses a predefined effect or a waveform, and the create functions build it as an effect object
 * or, on older systems, step down to a simpler form until a plain vibrate call remains. The
 * handles and the API level are static and shared by all of these functions, which run setUp
 * before using them.
 */
#include "framework/haptics/AndroidVibrationEngine.h"

#include <string>

#include "engine/services/Log.h"

namespace Vorn {

namespace {

constexpr std::string_view kVibrationEffectClass = "android.os.VibrationEffect";

}  // namespace

void AndroidVibrationEngine::setUp() {
  if (_ready) return;
  // Set before the work below, because checkAPICondition calls setUp itself and would otherwise
  // recurse without end.
  _ready = true;
  engine::JavaBridge& bridge = engine::JavaBridge::current();
  engine::JavaObject activity =
      bridge.getStatic(bridge.findClass(engine::JavaBridge::kPlayerClass), "currentActivity").asObject();
  _vibrator = bridge.call(activity, "getSystemService", {"vibrator"}).asObject();
  _androidAPILevel = bridge.getStatic(bridge.findClass("android.os.Build$VERSION"), "SDK_INT").asInt();
  // The VibrationEffect class exists from API 26 on. Below that the handle stays empty, so the
  // level has to be checked before createVibrationEffect is called.
  if (checkAPICondition(26)) _vibrationEffectClass = bridge.findClass(kVibrationEffectClass);
}

void AndroidVibrationEngine::release() {
  _ready = false;
  _vibrator = {};
  _vibrationEffectClass = {};
  _androidAPILevel = 0;
}

// Reads the stored level without calling setUp, so it has to run after it.
void AndroidVibrationEngine::logUnsupported(std::string_view operation, int neededLevel) {
  engine::Log::info("[AndroidVibrationEngine::" + std::string(operation) + "] API " + std::to_string(neededLevel) +
                    " Not Supported! Current API Level: " + std::to_string(_androidAPILevel));
}

// Each waveform pairs a time in milliseconds with a strength, 0 being a pause, and -1 plays it
// once. Success is 25 on, 125 off, 25 on, 175 ms in all. Soft and Rigid have no case here and play
// nothing.
void AndroidVibrationEngine::feedback(HapticFeedbackType type) {
  switch (type) {
    case HapticFeedbackType::FeedbackLight:
    case HapticFeedbackType::FeedbackMedium:
    case HapticFeedbackType::FeedbackSelection:
      createPredefined(int(VibrationEffectID::EffectClick));
      break;
    case HapticFeedbackType::FeedbackHeavy:
      createPredefined(int(VibrationEffectID::EffectHeavyClick));
      break;
    case HapticFeedbackType::FeedbackSuccess:
      createWaveform({25, 125, 25}, {50, 0, 50}, -1);
      break;
    case HapticFeedbackType::FeedbackWarning:
      createWaveform({25, 200, 25}, {50, 0, 150}, -1);
      break;
    case HapticFeedbackType::FeedbackError:
      createWaveform({25, 75, 25, 75, 25, 75, 25}, {50, 0, 50, 0, 50, 0, 250}, -1);
      break;
    default:
      break;
  }
}

// Below API 29 the effect becomes a 20 ms one-shot of mapped strength. EffectClick on API 28 gives
// createOneShot(20, 15); on API 25 that steps down again to vibrate(20), and the strength is lost.
void AndroidVibrationEngine::createPredefined(int effectId) {
  setUp();
  if (checkAPICondition(29)) {
    vibrate(createVibrationEffect("createPredefined", {std::int32_t(effectId)}));
    return;
  }
  logUnsupported("createPredefined", 29);
  createOneShot(DEFAULT_MILLISECONDS, amplitudeMapper(VibrationEffectID(effectId)));
}

void AndroidVibrationEngine::createOneShot(std::int64_t milliseconds, int amplitude) {
  setUp();
  if (checkAPICondition(26)) {
    vibrate(createVibrationEffect("createOneShot", {milliseconds, std::int32_t(amplitude)}));
    return;
  }
  logUnsupported("createOneShot", 26);
  vibrate(milliseconds);
}

void AndroidVibrationEngine::createWaveform(const std::vector<std::int64_t>& timings,
                                            const std::vector<std::int32_t>& amplitudes, int repeat) {
  setUp();
  if (checkAPICondition(26)) {
    vibrate(createVibrationEffect("createWaveform", {timings, amplitudes, std::int32_t(repeat)}));
  } else if (checkAPICondition(21)) {
    logUnsupported("createWaveform", 26);
    // Old patterns carry no strengths, so only the on and off times survive. The pattern plays
    // once, whatever repeat was asked for.
    vibrate(remapWaveFormToPattern(timings, amplitudes), -1);
  } else {
    logUnsupported("createWaveform", 21);
    vibrate(DEFAULT_MILLISECONDS);
  }
}

// Without amplitudes the timings alternate between off and on, starting with off. The older
// pattern call uses the same layout, so they can be passed on without remapping.
void AndroidVibrationEngine::createWaveform(const std::vector<std::int64_t>& timings, int repeat) {
  setUp();
  if (checkAPICondition(26)) {
    vibrate(createVibrationEffect("createWaveform", {timings, std::int32_t(repeat)}));
  } else if (checkAPICondition(21)) {
    logUnsupported("createWaveform", 26);
    vibrate(timings, -1);
  } else {
    logUnsupported("createWaveform", 21);
    vibrate(DEFAULT_MILLISECONDS);
  }
}

engine::JavaObject AndroidVibrationEngine::createVibrationEffect(std::string_view functionName,
                                                                 const std::vector<engine::JavaValue>& args) {
  setUp();
  return engine::JavaBridge::current().callStatic(_vibrationEffectClass, functionName, args).asObject();
}

void AndroidVibrationEngine::vibrate(const engine::JavaObject& effect) {
  setUp();
  engine::JavaBridge::current().call(_vibrator, "vibrate", {effect});
}

void AndroidVibrationEngine::vibrate(std::int64_t milliseconds) {
  setUp();
  engine::JavaBridge::current().call(_vibrator, "vibrate", {milliseconds});
}

void AndroidVibrationEngine::vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
  setUp();
  engine::JavaBridge::current().call(_vibrator, "vibrate", {pattern, std::int32_t(repeat)});
}

// The cases are VibrationEffectID values: 0 gives 15, 1 gives 50, 2 gives 150 and 5 gives 250.
// Other ids, DefaultAmplitude included, give 30.
int AndroidVibrationEngine::amplitudeMapper(VibrationEffectID effectID) {
  switch (int(effectID)) {
    case 0: return int(AmplitudeValues::Selection);
    case 1: return int(AmplitudeValues::Light);
    case 2: return int(AmplitudeValues::Medium);
    case 5: return int(AmplitudeValues::Heavy);
    default: return int(AmplitudeValues::Default);
  }
}

// Builds wait and vibrate pairs. Timings 25, 125, 25 with amplitudes 50, 0, 50 become 0, 25, 125,
// 25, the leading 0 being the wait before the first pulse. Neighbouring pulses merge whatever
// their strengths: 10 and 20 at amplitudes 50 and 200 become 0, 30.
std::vector<std::int64_t> AndroidVibrationEngine::remapWaveFormToPattern(const std::vector<std::int64_t>& timings,
                                                                         const std::vector<std::int32_t>& amplitudes) {
  std::vector<std::int64_t> pattern;
  if (timings.size() != amplitudes.size()) {
    engine::Log::error("[AndroidVibrationEngine::remapWaveFormToPattern] " + std::to_string(timings.size()) +
                       " timings but " + std::to_string(amplitudes.size()) + " amplitudes; nothing to play");
    return pattern;
  }
  ConvertingOperation state = ConvertingOperation::None;
  std::int64_t wait = 0;
  std::int64_t duration = 0;
  for (std::size_t i = 0; i < timings.size(); ++i) {
    if (amplitudes[i] < 1) {
      // A pause after a pulse closes the pair collected so far. Pauses in a row just add up in
      // wait.
      if (state == ConvertingOperation::Duration) {
        pattern.push_back(wait);
        pattern.push_back(duration);
        wait = 0;
        duration = 0;
      }
      wait += timings[i];
      state = ConvertingOperation::Delay;
    } else {
      duration += timings[i];
      state = ConvertingOperation::Duration;
    }
  }
  // The last pulse has no pause after it to close its pair. A trailing pause is dropped, and an
  // all-silent waveform gives an empty pattern.
  if (state == ConvertingOperation::Duration) {
    pattern.push_back(wait);
    pattern.push_back(duration);
  }
  return pattern;
}

bool AndroidVibrationEngine::checkAPICondition(int neededAPILevel) {
  // Without set-up the level would still be 0 and fail the checks made here.
  setUp();
  return _androidAPILevel >= neededAPILevel;
}

void AndroidVibrationEngine::Cancel() {
  setUp();
  engine::JavaBridge::current().call(_vibrator, "cancel", {});
}

void AndroidVibrationEngine::Dispose() {
  if (_vibrator) engine::JavaBridge::current().release(_vibrator);
  _vibrator = {};
}

bool AndroidVibrationEngine::hasVibrator() {
  setUp();
  // The level is tested first because Vibrator has no hasVibrator method before API 11; older
  // devices report false without the call.
  return checkAPICondition(11) && engine::JavaBridge::current().call(_vibrator, "hasVibrator", {}).asBool();
}

}  // namespace Vorn
