#include "game/terrain/TouchLineOverlapCheck.h"

#include <cmath>

namespace VornCore {

TouchLineOverlapCheck::TouchLineOverlapCheck(engine::Vector2 p1, engine::Vector2 p2) {
  engine::Vector2 d = p2 - p1;
  magnitude = d.magnitude();
  a = -d.y / magnitude;
  b = d.x / magnitude;
  c = -(p1.x * a + p1.y * b);
  angle = std::atan2(d.y / magnitude, d.x / magnitude) * 57.29578f;
  float s = d.x / d.y < 0.f ? 1.f : -1.f;
  dividend = std::abs(std::cos((s * angle + 45.f) * 0.017453292f) * 0.71428573f);
}

float TouchLineOverlapCheck::GetDistance(engine::Vector2 p) const { return std::abs(c + a * p.x + b * p.y); }

}  // namespace VornCore
