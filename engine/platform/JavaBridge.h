#pragma once

#include <string_view>
#include <vector>

#include "engine/core/ScopedBinding.h"
#include "engine/platform/JavaValue.h"

namespace engine {

// Calls into Java by class and member name, as the Android build reaches the device (vibrator,
// SDK level, locale, the haptics plug-in). The desktop has no Java: DesktopJavaBridge answers
// like a phone without a vibrator, RecordingJavaBridge logs every call for tests.
//
// Calls never throw: an unknown class, member or a call on a null object logs a warning and
// answers null, so a missing service degrades instead of stopping the frame.
class JavaBridge {
 public:
  // The engine's Android player class; its static field "currentActivity" is the activity.
  static constexpr std::string_view kPlayerClass = "com.digfall.engine.DigfallPlayer";

  virtual ~JavaBridge() = default;

  // The bridge the framework's static facades use: the bound one (ScopedBinding<JavaBridge>),
  // else a desktop bridge.
  static JavaBridge& current();

  // Null for an unknown class.
  virtual JavaObject findClass(std::string_view className) = 0;
  virtual JavaValue getStatic(const JavaObject& javaClass, std::string_view field) = 0;
  // Null when the class cannot be found or constructed.
  virtual JavaObject construct(std::string_view className, const std::vector<JavaValue>& args) = 0;
  virtual JavaValue call(const JavaObject& target, std::string_view method, const std::vector<JavaValue>& args) = 0;
  virtual JavaValue callStatic(const JavaObject& javaClass, std::string_view method,
                               const std::vector<JavaValue>& args) = 0;
  // Lets the Java side free the object; later calls on it answer null.
  virtual void release(const JavaObject& object) = 0;
};

}  // namespace engine
