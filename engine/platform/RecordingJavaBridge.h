#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/DesktopJavaBridge.h"

namespace engine {

enum class JavaCallKind { FindClass, GetStatic, Construct, Call, CallStatic, Release };

struct JavaCall {
  JavaCallKind kind;
  std::string className;  // the class named, or the target's class ("null" for a null target)
  std::string member;     // field or method; empty for FindClass, Construct and Release
  std::vector<JavaValue> args;

  // "findClass android.os.Build$VERSION", "getStatic android.os.Build$VERSION.SDK_INT",
  // "new com.vorngames.pluginhaptic.HapticPlugin()", "call android.os.Vibrator.vibrate(20L)",
  // "callStatic android.os.VibrationEffect.createOneShot(20L, 250)", "release java.util.Locale".
  std::string toString() const;
};

// A simulated device (DesktopJavaBridge::Device: SDK level, vibrator, plug-in, locale) that logs
// every call in order. script() replaces the device's answer for one class member.
class RecordingJavaBridge : public DesktopJavaBridge {
 public:
  explicit RecordingJavaBridge(Device device = {}) : DesktopJavaBridge(std::move(device)) {}

  void script(std::string className, std::string member, JavaValue result);

  const std::vector<JavaCall>& calls() const { return _calls; }
  // Every call's toString(), in order.
  std::vector<std::string> callLog() const;
  void clearCalls() { _calls.clear(); }

  JavaObject findClass(std::string_view className) override;
  JavaValue getStatic(const JavaObject& javaClass, std::string_view field) override;
  JavaObject construct(std::string_view className, const std::vector<JavaValue>& args) override;
  JavaValue call(const JavaObject& target, std::string_view method, const std::vector<JavaValue>& args) override;
  JavaValue callStatic(const JavaObject& javaClass, std::string_view method, const std::vector<JavaValue>& args) override;
  void release(const JavaObject& object) override;

 private:
  void record(JavaCallKind kind, const std::string& className, std::string_view member,
              const std::vector<JavaValue>& args = {});
  const JavaValue* scripted(const JavaObject& target, std::string_view member) const;

  std::vector<JavaCall> _calls;
  std::map<std::pair<std::string, std::string>, JavaValue, std::less<>> _scripted;
};

}  // namespace engine
