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

  // A.x * B.y - A.y * B.x.
  static float Cross(engine::Vector2 A, engine::Vector2 B) { return A.x * B.y - A.y * B.x; }
  // A turned a quarter counter-clockwise and scaled by s: (-s * A.y, s * A.x).
  static engine::Vector2 Cross(engine::Vector2 A, float s) { return {-s * A.y, s * A.x}; }

  // The infinite line through two points: unit normal (a, b), offset c and direction angle in
  // degrees. Built from integer points it works in integer units and has no angle.
  struct Line {
    float a = 0.f, b = 0.f, c = 0.f, angle = 0.f;

    Line() = default;
    Line(engine::Vector2 p1, engine::Vector2 p2);
    Line(IntPoint p1, IntPoint p2);
    // Distance from p to the line.
    float GetDistance(engine::Vector2 p) const;
  };
};
