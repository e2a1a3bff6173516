#pragma once

#include <vector>

#include "engine/core/Vector3.h"
#include "game/items/ObliqueShotMotionData.h"

namespace VornCore {

// The arc of the thrown tools: a lift of height h against gravity g, off the terrain plane along
// -z and back at t = T, while the ground motion runs along the 3D start-to-target direction.
//   vy = sqrt(2 h |g|), T = 2 vy / |g|, vx = ground distance (x, y) / T
//   point(t) = S + direction * vx t + (0, 0, -1) * (vy t + g t^2 / 2)
namespace BallisticArc {

ObliqueShotMotionData bringMotionData(engine::Vector3 start, engine::Vector3 target, float maxHeight, float gravity);
engine::Vector3 pointAt(engine::Vector3 start, const ObliqueShotMotionData& motion, float t);
// n + 1 points at t = T / n * i.
std::vector<engine::Vector3> points(engine::Vector3 start, const ObliqueShotMotionData& motion, int resolution);
// The sum of the distances between consecutive points.
float totalDistance(const std::vector<engine::Vector3>& points);

}  // namespace BallisticArc

}  // namespace VornCore
