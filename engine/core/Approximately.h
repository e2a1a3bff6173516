#pragma once

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace engine {

// The smallest tolerance approximately() allows, so values near zero still compare equal.
inline constexpr float kApproximatelyFloor = 8.f * FLT_EPSILON;
// Relative tolerance for larger values.
inline constexpr float kApproximatelyRelative = 1e-6f;

// Equal within a relative tolerance, floored near zero (the usual game-engine float comparison).
inline bool approximately(float a, float b) {
  return std::abs(b - a) < std::max(kApproximatelyRelative * std::max(std::abs(a), std::abs(b)), kApproximatelyFloor);
}

}  // namespace engine
