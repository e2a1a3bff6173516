/*
 * Resolves the currently bound FrameClock that Time's forwarding calls act on.
 */
#include "engine/time/Time.h"

#include <cassert>

namespace engine {

FrameClock& Time::clock() {
  FrameClock* bound = ScopedBinding<FrameClock>::current();
  assert(bound && "engine::Time read with no FrameClock bound");
  return *bound;
}

}  // namespace engine
