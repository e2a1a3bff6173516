/*
 * Turns a start, a target, a height and a gravity into launch speeds and a flight time, then
 * samples and measures the curve. Sampling needs only the start and the stored motion data, not
 * the target.
 */
#include "game/items/BallisticArc.h"

#include <cmath>

#include "game/items/ItemMath.h"

namespace VornCore::BallisticArc {

ObliqueShotMotionData bringMotionData(engine::Vector3 start, engine::Vector3 target, float maxHeight, float gravity) {
  ObliqueShotMotionData motion;
  float g = std::fabs(gravity);
  // maxHeight must not be negative, or the root is not a number. Height 5 and gravity -10 give vy
  // 10 and T 2; a target offset of (3, 4) is 5 away, so vx is 2.5.
  motion.vyInitial = std::sqrt(2.f * maxHeight * g);
  motion.totalTime = g > 0.f ? 2.f * motion.vyInitial / g : 0.f;
  float dx = target.x - start.x, dy = target.y - start.y;
  float ground = std::sqrt(dx * dx + dy * dy);
  motion.vxInitial = motion.totalTime > 0.f ? ground / motion.totalTime : 0.f;
  motion.direction = ItemMath::direction(start, target);
  motion.gravity = gravity;
  return motion;
}

engine::Vector3 pointAt(engine::Vector3 start, const ObliqueShotMotionData& motion, float t) {
  // Gravity keeps its sign here and must be negative for the arc to come back: with vy 10 and
  // gravity -10, lift is 5 at t = 1 and 0 at t = 2.
  float lift = motion.vyInitial * t + 0.5f * motion.gravity * t * t;
  return start + motion.direction * (motion.vxInitial * t) + engine::Vector3{0.f, 0.f, -1.f} * lift;
}

std::vector<engine::Vector3> points(engine::Vector3 start, const ObliqueShotMotionData& motion, int resolution) {
  // A resolution of zero or less falls back to one segment, which is two points; 30 gives 31.
  int n = resolution > 0 ? resolution : 1;
  std::vector<engine::Vector3> result(std::size_t(n) + 1);
  for (int i = 0; i <= n; ++i) result[std::size_t(i)] = pointAt(start, motion, motion.totalTime / float(n) * float(i));
  return result;
}

float totalDistance(const std::vector<engine::Vector3>& points) {
  float total = 0.f;
  for (std::size_t i = 1; i < points.size(); ++i) total += engine::Vector3::distance(points[i - 1], points[i]);
  return total;
}

}  // namespace VornCore::BallisticArc
