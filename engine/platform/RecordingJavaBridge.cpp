/*
 * Logs each bridge call, then answers it from the scripted results or, failing that, from the
 * simulated desktop device. Recording comes first, so scripted calls and calls on a null target
 * appear in the log as well. Field reads and method calls can be scripted; findClass, construct
 * and release go straight to the base class after being logged.
 */
#include "engine/platform/RecordingJavaBridge.h"

namespace engine {
namespace {

const char* prefix(JavaCallKind kind) {
  switch (kind) {
    case JavaCallKind::FindClass: return "findClass ";
    case JavaCallKind::GetStatic: return "getStatic ";
    case JavaCallKind::Construct: return "new ";
    case JavaCallKind::Call: return "call ";
    case JavaCallKind::CallStatic: return "callStatic ";
    case JavaCallKind::Release: return "release ";
  }
  return "";
}

// Gives null targets a readable name in the log instead of an empty class name.
std::string targetClass(const JavaObject& target) { return target ? target.className : std::string("null"); }

}  // namespace

// Builds the text in stages and returns early for kinds that have no further parts. Construct has
// an empty member, so its argument list follows the class name directly, as in "new a.B(1)".
std::string JavaCall::toString() const {
  std::string text = prefix(kind) + className;
  if (kind == JavaCallKind::FindClass || kind == JavaCallKind::Release) return text;
  if (!member.empty()) text += "." + member;
  if (kind == JavaCallKind::GetStatic) return text;
  text += '(';
  for (std::size_t i = 0; i < args.size(); ++i) text += (i ? ", " : "") + args[i].toString();
  return text + ')';
}

// Scripting the same class and member again replaces the earlier result. The key holds no
// arguments, so overloads of a method share one answer, and a result stays in force for repeated
// calls.
void RecordingJavaBridge::script(std::string className, std::string member, JavaValue result) {
  _scripted[{std::move(className), std::move(member)}] = std::move(result);
}

std::vector<std::string> RecordingJavaBridge::callLog() const {
  std::vector<std::string> lines;
  lines.reserve(_calls.size());
  for (const JavaCall& c : _calls) lines.push_back(c.toString());
  return lines;
}

// Copies the names and arguments, so log entries stay valid after the caller's views and vectors
// are gone.
void RecordingJavaBridge::record(JavaCallKind kind, const std::string& className, std::string_view member,
                                 const std::vector<JavaValue>& args) {
  _calls.push_back({kind, className, std::string(member), args});
}

// Returns a pointer into the map, or null when nothing is scripted; callers copy the value at
// once. A null target is turned away first, so a null object never gets a scripted answer,
// whatever its className says.
const JavaValue* RecordingJavaBridge::scripted(const JavaObject& target, std::string_view member) const {
  if (!target) return nullptr;
  auto found = _scripted.find(std::pair<std::string, std::string>(target.className, member));
  return found == _scripted.end() ? nullptr : &found->second;
}

JavaObject RecordingJavaBridge::findClass(std::string_view className) {
  record(JavaCallKind::FindClass, std::string(className), {});
  return DesktopJavaBridge::findClass(className);
}

JavaValue RecordingJavaBridge::getStatic(const JavaObject& javaClass, std::string_view field) {
  record(JavaCallKind::GetStatic, targetClass(javaClass), field);
  if (const JavaValue* result = scripted(javaClass, field)) return *result;
  return DesktopJavaBridge::getStatic(javaClass, field);
}

JavaObject RecordingJavaBridge::construct(std::string_view className, const std::vector<JavaValue>& args) {
  record(JavaCallKind::Construct, std::string(className), {}, args);
  return DesktopJavaBridge::construct(className, args);
}

JavaValue RecordingJavaBridge::call(const JavaObject& target, std::string_view method,
                                    const std::vector<JavaValue>& args) {
  record(JavaCallKind::Call, targetClass(target), method, args);
  if (const JavaValue* result = scripted(target, method)) return *result;
  return DesktopJavaBridge::call(target, method, args);
}

JavaValue RecordingJavaBridge::callStatic(const JavaObject& javaClass, std::string_view method,
                                          const std::vector<JavaValue>& args) {
  record(JavaCallKind::CallStatic, targetClass(javaClass), method, args);
  if (const JavaValue* result = scripted(javaClass, method)) return *result;
  return DesktopJavaBridge::callStatic(javaClass, method, args);
}

void RecordingJavaBridge::release(const JavaObject& object) {
  record(JavaCallKind::Release, targetClass(object), {});
  DesktopJavaBridge::release(object);
}

}  // namespace engine
