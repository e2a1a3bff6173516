#pragma once

#include <cstdint>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/terrain/IntPoint.h"

// Conversions between terrain space and its integer space. Products are single precision and
// truncate toward zero, so every caller gets the same integer for the same float.
class VectorEx {
 public:
  static constexpr std::int64_t float2int64 = 100000;
  // Integer coordinates beyond this stay far inside the polygon library's range.
  static constexpr std::int64_t kMaxCoordinate = std::int64_t(1) << 52;

  // A non-finite or out-of-range product is clamped (NaN becomes 0) instead of overflowing.
  static std::int64_t ToInt64(float scaled);
  static IntPoint ToVector2i(engine::Vector2 v);
  static engine::Vector2 ToVector2f(IntPoint p);
  static engine::Vector3 ToVector3f(IntPoint p);
  static engine::Vector3 ToVector3f(engine::Vector2 v) { return {v.x, v.y, 0.f}; }
};
