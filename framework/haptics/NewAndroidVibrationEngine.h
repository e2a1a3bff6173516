#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/platform/JavaBridge.h"

namespace Vorn {

// Pulses through the studio's haptics plug-in on the Android bridge. The plug-in is made once,
// at the first use, and handed the activity's vibrator service.
class NewAndroidVibrationEngine {
 public:
  NewAndroidVibrationEngine() = delete;

  static constexpr std::string_view pluginInstanceClass = "com.vorngames.pluginhaptic.HapticPlugin";

  // The plug-in method of the kind (0..8); other values send nothing.
  static void feedback(int type);
  static void CustomWaveform(const std::vector<std::int64_t>& timings, const std::vector<std::int32_t>& amplitudes,
                             const std::vector<std::int64_t>& onOffTiming);
  static void CustomOnShot(std::int64_t millisecond, std::int32_t amplitude);

  // Lets the bridge free the Java objects; the next use sets the plug-in up again.
  static void release();

 private:
  static void setUp();

  static inline bool _ready = false;
  static inline engine::JavaObject _nativeClass;
  static inline engine::JavaObject _nativeActivity;
  static inline engine::JavaObject _pluginInstance;
  static inline engine::JavaObject _vibrator;
};

}  // namespace Vorn
