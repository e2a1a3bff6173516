#include "engine/platform/JavaBridge.h"

#include "engine/platform/DesktopJavaBridge.h"

namespace engine {
namespace {

JavaBridge*& boundBridge() {
  static JavaBridge* bound = nullptr;
  return bound;
}

}  // namespace

JavaBridge::~JavaBridge() {
  if (boundBridge() == this) boundBridge() = nullptr;
}

void JavaBridge::bind(JavaBridge* bridge) { boundBridge() = bridge; }

JavaBridge& JavaBridge::current() {
  if (JavaBridge* bound = boundBridge()) return *bound;
  static DesktopJavaBridge desktop;
  return desktop;
}

}  // namespace engine
