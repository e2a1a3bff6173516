#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/platform/JavaBridge.h"
#include "engine/platform/SystemLocale.h"

namespace engine {

// A simulated Android device. It knows the classes the framework uses:
//   JavaBridge::kPlayerClass      static currentActivity -> android.app.Activity
//   android.app.Activity          getSystemService("vibrator") -> android.os.Vibrator (other names: null)
//   android.os.Vibrator           hasVibrator() -> Device::hasVibrator; vibrate(...), cancel()
//   android.os.Build$VERSION      static SDK_INT -> Device::sdkLevel
//   android.os.VibrationEffect    static createPredefined, createOneShot, createWaveform -> an effect
//   java.util.Locale              static getDefault() -> a locale; getLanguage(), getCountry()
//   com.vorngames.pluginhaptic.HapticPlugin   only with Device::hapticPlugin: setVibrator and the
//                                 pulse methods (Light ... Selection, CustomWaveform, CustomOnShot)
class DesktopJavaBridge : public JavaBridge {
 public:
  static constexpr std::string_view kHapticPluginClass = "com.vorngames.pluginhaptic.HapticPlugin";

  struct Device {
    int sdkLevel = 33;
    bool hasVibrator = false;
    bool hapticPlugin = false;
    SystemLocale locale = SystemLocale::fromEnvironment();
  };

  // The desktop: no vibrator, no plug-in, the locale from the environment.
  DesktopJavaBridge() : DesktopJavaBridge(Device{}) {}
  explicit DesktopJavaBridge(Device device) : _device(std::move(device)) {}

  const Device& device() const { return _device; }

  JavaObject findClass(std::string_view className) override;
  JavaValue getStatic(const JavaObject& javaClass, std::string_view field) override;
  JavaObject construct(std::string_view className, const std::vector<JavaValue>& args) override;
  JavaValue call(const JavaObject& target, std::string_view method, const std::vector<JavaValue>& args) override;
  JavaValue callStatic(const JavaObject& javaClass, std::string_view method, const std::vector<JavaValue>& args) override;
  void release(const JavaObject& object) override;

 private:
  bool knownClass(std::string_view className) const;
  JavaObject make(std::string_view className);
  bool live(const JavaObject& object) const { return object && _objects.count(object.handle) != 0; }
  // The device's answer, or nullopt when the class has no such member.
  std::optional<JavaValue> answer(std::string_view className, std::string_view member,
                                  const std::vector<JavaValue>& args);
  JavaValue member(const JavaObject& target, std::string_view name, const std::vector<JavaValue>& args);
  // One warning per distinct problem, so a per-frame call does not flood the log.
  void warnOnce(const std::string& problem);

  Device _device;
  std::unordered_map<std::uint64_t, std::string> _objects;  // live handles and their classes
  std::uint64_t _nextHandle = 1;
  std::set<std::string> _warned;
};

}  // namespace engine
