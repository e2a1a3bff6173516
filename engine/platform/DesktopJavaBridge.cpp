/*
 * Answers Java lookups and calls from a fixed device description. findClass and construct hand out
 * objects with fresh handles recorded in _objects; getStatic, call and callStatic all go through
 * member, which checks that the handle is live and then lets answer match the class and name.
 * Objects that answer returns are recorded as well, and an entry stays until release. Whatever
 * finds no match gives a null result and a warning.
 */
#include "engine/platform/DesktopJavaBridge.h"

#include <array>

#include "engine/services/Log.h"

namespace engine {
namespace {

constexpr std::string_view kActivity = "android.app.Activity";
constexpr std::string_view kVibrator = "android.os.Vibrator";
constexpr std::string_view kVersion = "android.os.Build$VERSION";
constexpr std::string_view kVibrationEffect = "android.os.VibrationEffect";
constexpr std::string_view kLocale = "java.util.Locale";

// Names match exactly, case included. The size is written out, so adding a name without raising it
// does not compile.
constexpr std::array<std::string_view, 12> kPluginMethods = {
    "setVibrator", "Light",   "Medium", "Heavy",     "Soft",           "Rigid",
    "Success",     "Warning", "Error",  "Selection", "CustomWaveform", "CustomOnShot"};

bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
  for (std::string_view n : names)
    if (n == name) return true;
  return false;
}

}  // namespace

bool DesktopJavaBridge::knownClass(std::string_view className) const {
  if (className == kHapticPluginClass) return _device.hapticPlugin;
  return isOneOf(className, {kPlayerClass, kActivity, kVibrator, kVersion, kVibrationEffect, kLocale});
}

JavaObject DesktopJavaBridge::make(std::string_view className) {
  // Handles count up from 1 and are not reused, so a released handle cannot come to mean a later
  // object. Two lookups of one class give two handles, each released on its own.
  JavaObject made{_nextHandle++, std::string(className)};
  _objects.emplace(made.handle, made.className);
  return made;
}

void DesktopJavaBridge::warnOnce(const std::string& problem) {
  // insert reports false for a text already seen, and the set is not cleared, so a repeat stays
  // silent for the bridge's lifetime.
  if (_warned.insert(problem).second) Log::warning("[JavaBridge] " + problem);
}

JavaObject DesktopJavaBridge::findClass(std::string_view className) {
  if (knownClass(className)) return make(className);
  warnOnce("class not found: " + std::string(className));
  return {};
}

JavaObject DesktopJavaBridge::construct(std::string_view className, const std::vector<JavaValue>&) {
  // Of the known classes only the plug-in is built by the framework; the rest come from the system.
  if (className == kHapticPluginClass && _device.hapticPlugin) return make(className);
  // Reached for unknown classes, for system classes and for the plug-in on a device without it.
  warnOnce("cannot construct " + std::string(className));
  return {};
}

// An empty optional means no such member and makes the caller warn; an optional holding an empty
// value is a valid answer, as for a void method.
std::optional<JavaValue> DesktopJavaBridge::answer(std::string_view className, std::string_view name,
                                                   const std::vector<JavaValue>& args) {
  if (className == kPlayerClass && name == "currentActivity") return make(kActivity);
  if (className == kActivity && name == "getSystemService") {
    // The empty check comes first because front() on an empty vector is undefined.
    if (!args.empty() && args.front().asString() == "vibrator") return make(kVibrator);
    return JavaValue(JavaObject{});
  }
  if (className == kVibrator) {
    if (name == "hasVibrator") return JavaValue(_device.hasVibrator);
    if (isOneOf(name, {"vibrate", "cancel"})) return JavaValue();
  }
  if (className == kVersion && name == "SDK_INT") return JavaValue(static_cast<std::int32_t>(_device.sdkLevel));
  if (className == kVibrationEffect && isOneOf(name, {"createPredefined", "createOneShot", "createWaveform"}))
    return make(kVibrationEffect);
  if (className == kLocale) {
    if (name == "getDefault") return make(kLocale);
    if (name == "getLanguage") return JavaValue(_device.locale.language);
    if (name == "getCountry") return JavaValue(_device.locale.country);
  }
  if (className == kHapticPluginClass) {
    for (std::string_view method : kPluginMethods)
      if (method == name) return JavaValue();
  }
  return std::nullopt;
}

JavaValue DesktopJavaBridge::member(const JavaObject& target, std::string_view name,
                                    const std::vector<JavaValue>& args) {
  if (!live(target)) {
    std::string problem(name);
    problem += " called on a null or released object";
    warnOnce(problem);
    return {};
  }
  // The class is taken from the object passed in; _objects only settles whether its handle is
  // live.
  if (auto found = answer(target.className, name, args)) return *found;
  warnOnce("no member " + target.className + "." + std::string(name));
  return {};
}

JavaValue DesktopJavaBridge::getStatic(const JavaObject& javaClass, std::string_view field) {
  // A field is looked up like a method without arguments, so both share one set of names.
  return member(javaClass, field, {});
}

JavaValue DesktopJavaBridge::call(const JavaObject& target, std::string_view method, const std::vector<JavaValue>& args) {
  return member(target, method, args);
}

JavaValue DesktopJavaBridge::callStatic(const JavaObject& javaClass, std::string_view method,
                                        const std::vector<JavaValue>& args) {
  return member(javaClass, method, args);
}

// Copies of the object share the handle and go dead with it; releasing an unknown handle does
// nothing.
void DesktopJavaBridge::release(const JavaObject& object) { _objects.erase(object.handle); }

}  // namespace engine
