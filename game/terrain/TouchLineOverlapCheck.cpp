/*
 * Reduces two points to line coefficients once, so later distance queries need no root or
 * division.
 */
#include "game/terrain/TouchLineOverlapCheck.h"

#include <cmath>

#include "game/terrain/VectorEx.h"

namespace VornCore {

TouchLineOverlapCheck::TouchLineOverlapCheck(engine::Vector2 p1, engine::Vector2 p2) {
  VectorEx::Line line(p1, p2);
  a = line.a;
  b = line.b;
  c = line.c;
  angle = line.angle;
  engine::Vector2 d = p2 - p1;
  magnitude = d.magnitude();
  float s = d.x / d.y < 0.f ? 1.f : -1.f;
  dividend = std::abs(std::cos((s * angle + 45.f) * 0.017453292f) * 0.71428573f);
}

// For the line y = 2 with a = 0, b = 1, c = -2, the point (5, 5) gives 3.
float TouchLineOverlapCheck::GetDistance(engine::Vector2 p) const { return std::abs(c + a * p.x + b * p.y); }

}  // namespace VornCore
