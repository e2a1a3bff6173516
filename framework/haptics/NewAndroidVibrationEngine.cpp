/*
 * Plays haptics by calling methods on a Java plug-in object, which is handed the system vibrator
 * during set-up. The play functions run setUp first, so the first use creates the handles and
 * later ones share them until release gives them back.
 */
#include "framework/haptics/NewAndroidVibrationEngine.h"

#include <array>

#include "framework/haptics/HapticMethod.h"

namespace Vorn {

void NewAndroidVibrationEngine::setUp() {
  if (_ready) return;
  _ready = true;
  engine::JavaBridge& bridge = engine::JavaBridge::current();
  _nativeClass = bridge.findClass(engine::JavaBridge::kPlayerClass);
  _nativeActivity = bridge.getStatic(_nativeClass, "currentActivity").asObject();
  _vibrator = bridge.call(_nativeActivity, "getSystemService", {"vibrator"}).asObject();
  _pluginInstance = bridge.construct(pluginInstanceClass, {});
  bridge.call(_pluginInstance, "setVibrator", {_vibrator});
}

void NewAndroidVibrationEngine::feedback(int type) {
  // Indexed by the number of the HapticFeedbackType, so the order must follow that enum: 7 picks
  // Error.
  static constexpr std::array<std::string_view, 9> kMethods = {
      HapticMethod::Light,   HapticMethod::Medium,  HapticMethod::Heavy, HapticMethod::Soft,      HapticMethod::Rigid,
      HapticMethod::Success, HapticMethod::Warning, HapticMethod::Error, HapticMethod::Selection,
  };
  setUp();
  // A number outside the table, such as 9, is ignored, though set-up has already run by then.
  if (type < 0 || type >= int(kMethods.size())) return;
  engine::JavaBridge::current().call(_pluginInstance, kMethods[std::size_t(type)], {});
}

void NewAndroidVibrationEngine::CustomWaveform(const std::vector<std::int64_t>& timings,
                                               const std::vector<std::int32_t>& amplitudes,
                                               const std::vector<std::int64_t>& onOffTiming) {
  setUp();
  engine::JavaBridge::current().call(_pluginInstance, HapticMethod::CustomWaveform, {timings, amplitudes, onOffTiming});
}

void NewAndroidVibrationEngine::CustomOnShot(std::int64_t millisecond, std::int32_t amplitude) {
  setUp();
  engine::JavaBridge::current().call(_pluginInstance, HapticMethod::CustomOnShot, {millisecond, amplitude});
}

void NewAndroidVibrationEngine::release() {
  // Without set-up there are no handles to give back, and the bridge is not asked for.
  if (!_ready) return;
  engine::JavaBridge& bridge = engine::JavaBridge::current();
  for (engine::JavaObject* object : {&_pluginInstance, &_vibrator, &_nativeActivity, &_nativeClass}) {
    if (*object) bridge.release(*object);
    *object = {};
  }
  // Lets the next call build everything afresh.
  _ready = false;
}

}  // namespace Vorn
