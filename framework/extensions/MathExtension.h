#pragma once

#include "engine/core/Vector3.h"

namespace Vorn {

// Nearest points on segments and lines.
class MathExtension {
 public:
  static engine::Vector3 projectPointLine(engine::Vector3 point, engine::Vector3 lineStart, engine::Vector3 lineEnd);
  static float distanceToLinePart(engine::Vector3 point, engine::Vector3 lineStart, engine::Vector3 lineEnd);
  // On the infinite line, with the three points brought to the line's mean height first.
  static engine::Vector3 closestPointOnLine(engine::Vector3 pos, engine::Vector3 lineP1, engine::Vector3 lineP2);
  static float distanceToLine(engine::Vector3 pos, engine::Vector3 lineP1, engine::Vector3 lineP2);
};

}  // namespace Vorn
