/*
 * Picks the bridge in use; the desktop fallback is built on the first unbound call and kept.
 */
#include "engine/platform/JavaBridge.h"

#include "engine/platform/DesktopJavaBridge.h"

namespace engine {

JavaBridge& JavaBridge::current() {
  if (JavaBridge* bound = ScopedBinding<JavaBridge>::current()) return *bound;
  static DesktopJavaBridge desktop;
  return desktop;
}

}  // namespace engine
