#include "engine/debug/DebugGui.h"

namespace engine {
namespace {

DebugGui*& boundGui() {
  static DebugGui* bound = nullptr;
  return bound;
}

}  // namespace

DebugGui::~DebugGui() {
  if (boundGui() == this) boundGui() = nullptr;
}

void DebugGui::bind(DebugGui* gui) { boundGui() = gui; }

DebugGui* DebugGui::current() { return boundGui(); }

}  // namespace engine
