#pragma once

#include "engine/core/Vector2.h"

namespace VornCore {

// The line through two dig points: unit normal (a, b), offset c, direction and a cell allowance.
struct TouchLineOverlapCheck {
  float a = 0.f, b = 0.f, c = 0.f, angle = 0.f, dividend = 0.f, magnitude = 0.f;

  TouchLineOverlapCheck() = default;
  TouchLineOverlapCheck(engine::Vector2 p1, engine::Vector2 p2);
  // Distance from p to the infinite line.
  float GetDistance(engine::Vector2 p) const;
};

}  // namespace VornCore
