#include "engine/time/Time.h"

#include <cassert>

namespace engine {

FrameClock& Time::clock() {
  assert(_clock && "engine::Time read with no FrameClock bound");
  return *_clock;
}

}  // namespace engine
