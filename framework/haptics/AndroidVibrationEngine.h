#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/platform/JavaBridge.h"
#include "framework/haptics/HapticFeedbackType.h"

namespace Vorn {

// Android's predefined vibration effects.
enum class VibrationEffectID : std::int32_t {
  DefaultAmplitude = -1,
  EffectClick = 0,
  EffectDoubleClick = 1,
  EffectTick = 2,
  EffectHeavyClick = 5,
};

// Vibration strengths on Android's 1..255 scale.
enum class AmplitudeValues : std::int32_t { Default = 30, Selection = 15, Light = 50, Medium = 150, Heavy = 250 };

// The older haptics layer: the vibrator service driven directly, choosing the vibration
// interface by the device's API level (predefined effects from 29, one-shot and waveform
// effects from 26, raw durations and patterns before). Set up at first use.
class AndroidVibrationEngine {
 public:
  AndroidVibrationEngine() = delete;

  enum class ConvertingOperation : std::int32_t { None = 0, Delay = 1, Duration = 2 };

  static constexpr std::int64_t DEFAULT_MILLISECONDS = 20;

  static void feedback(HapticFeedbackType type);
  static void createPredefined(int effectId);
  static void createOneShot(std::int64_t milliseconds, int amplitude);
  static void createWaveform(const std::vector<std::int64_t>& timings, const std::vector<std::int32_t>& amplitudes,
                             int repeat);
  static void createWaveform(const std::vector<std::int64_t>& timings, int repeat);
  static engine::JavaObject createVibrationEffect(std::string_view functionName, const std::vector<engine::JavaValue>& args);
  static void vibrate(const engine::JavaObject& effect);
  static void vibrate(std::int64_t milliseconds);
  static void vibrate(const std::vector<std::int64_t>& pattern, int repeat);
  static int amplitudeMapper(VibrationEffectID effectID);
  // Wait/vibrate pattern of a waveform; empty (logged) when the two lists differ in length.
  static std::vector<std::int64_t> remapWaveFormToPattern(const std::vector<std::int64_t>& timings,
                                                          const std::vector<std::int32_t>& amplitudes);
  static bool checkAPICondition(int neededAPILevel);
  static void Cancel();
  static void Dispose();
  static bool isAndroid() { return true; }
  static bool hasVibrator();

  // Forgets the set-up, so the next use reads the device again.
  static void release();

 private:
  static void setUp();
  static void logUnsupported(std::string_view operation, int neededLevel);

  static inline bool _ready = false;
  static inline engine::JavaObject _vibrator;
  static inline engine::JavaObject _vibrationEffectClass;
  static inline int _androidAPILevel = 0;
};

}  // namespace Vorn
