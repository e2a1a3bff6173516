/*
 * Maps terrain positions onto an integer grid and back, and measures distances to infinite lines.
 * One terrain unit is 100000 grid steps, so 1.5 becomes 150000. Both Line constructors go through
 * normalForm, so GetDistance needs no division.
 */
#include "game/terrain/VectorEx.h"

#include <cmath>

// The range checks must come before the cast, because converting an out-of-range float to an
// integer is undefined. The limit is a power of two, so it is exact as a float.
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

namespace {
// Unit normal and offset of the line through p1 along d.
void normalForm(engine::Vector2 p1, engine::Vector2 d, float& a, float& b, float& c) {
  float length = d.magnitude();
  a = -d.y / length;
  b = d.x / length;
  c = -(p1.x * a + p1.y * b);
}
}  // namespace

VectorEx::Line::Line(engine::Vector2 p1, engine::Vector2 p2) {
  engine::Vector2 d = p2 - p1;
  normalForm(p1, d, a, b, c);
  // (b, -a) is the unit direction from p1 to p2, so a line pointing straight up gives 90.
  angle = std::atan2(-a, b) * 57.29578f;
}

// GetDistance on such a line expects p in grid steps as well, and answers in them.
VectorEx::Line::Line(IntPoint p1, IntPoint p2) {
  engine::Vector2 from{float(p1.X), float(p1.Y)};
  normalForm(from, engine::Vector2{float(p2.X), float(p2.Y)} - from, a, b, c);
}

float VectorEx::Line::GetDistance(engine::Vector2 p) const { return std::abs(a * p.x + b * p.y + c); }
