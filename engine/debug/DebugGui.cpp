/*
 * Answers from the ScopedBinding slot that a live GUI occupies.
 */
#include "engine/debug/DebugGui.h"

namespace engine {

DebugGui* DebugGui::current() { return ScopedBinding<DebugGui>::current(); }

}  // namespace engine
