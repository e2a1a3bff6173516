/*
 * Two pairs of nearest-point and distance helpers: one clamps to the segment in full 3D, the other
 * extends the line endlessly after flattening it to one height.
 */
#include "framework/extensions/MathExtension.h"

#include <algorithm>
#include <limits>

namespace Vorn {

using engine::Vector3;

Vector3 MathExtension::projectPointLine(Vector3 point, Vector3 lineStart, Vector3 lineEnd) {
  Vector3 d = lineEnd - lineStart;
  float length = d.magnitude();
  if (length > 0.000001f) d = d / length;
  // With d of unit length, t is the distance along the segment: on a segment of length 10, a
  // projection of 12 is cut back to 10.
  float t = std::clamp(Vector3::dot(point - lineStart, d), 0.f, length);
  return lineStart + d * t;
}

float MathExtension::distanceToLinePart(Vector3 point, Vector3 lineStart, Vector3 lineEnd) {
  return Vector3::distance(point, projectPointLine(point, lineStart, lineEnd));
}

Vector3 MathExtension::closestPointOnLine(Vector3 pos, Vector3 lineP1, Vector3 lineP2) {
  float h = (lineP1.y + lineP2.y) / 2.f;
  pos.y = lineP1.y = lineP2.y = h;
  Vector3 d = lineP2 - lineP1;
  float q = d.sqrMagnitude();
  // True only for q = 0, as when the line is vertical and flattening merges its ends; the division
  // below needs q above 0.
  if (q < std::numeric_limits<float>::denorm_min()) return {lineP1.x, h, lineP1.z};
  return lineP1 + d * (Vector3::dot(pos - lineP1, d) / q);
}

float MathExtension::distanceToLine(Vector3 pos, Vector3 lineP1, Vector3 lineP2) {
  // Only the callee's copy of pos was flattened, so the height difference counts here.
  return Vector3::distance(pos, closestPointOnLine(pos, lineP1, lineP2));
}

}  // namespace Vorn
