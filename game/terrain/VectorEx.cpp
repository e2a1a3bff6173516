#include "game/terrain/VectorEx.h"

#include <cmath>

std::int64_t VectorEx::ToInt64(float scaled) {
  if (std::isnan(scaled)) return 0;
  constexpr float limit = float(kMaxCoordinate);
  if (scaled >= limit) return kMaxCoordinate;
  if (scaled <= -limit) return -kMaxCoordinate;
  return std::int64_t(scaled);
}

IntPoint VectorEx::ToVector2i(engine::Vector2 v) {
  constexpr float scale = float(float2int64);
  return {ToInt64(v.x * scale), ToInt64(v.y * scale)};
}

engine::Vector2 VectorEx::ToVector2f(IntPoint p) {
  constexpr float scale = float(float2int64);
  return {float(p.X) / scale, float(p.Y) / scale};
}

engine::Vector3 VectorEx::ToVector3f(IntPoint p) { return ToVector3f(ToVector2f(p)); }
