#pragma once

#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace VornCore {

// Point distributions on spheres and discs, from the engine random or from spirals.
class TrigonometryUtils {
 public:
  static engine::Vector3 randomPosOnSphere(float radius);
  static engine::Vector3 randomPosInSphere(float radius);
  // One sample gives the top of the sphere (the spiral's step would divide by zero).
  static std::vector<engine::Vector3> randomSphere_FibonacciSphereAlgorithm(int sampleCount, float radius);
  static std::vector<engine::Vector2> randomCircle_FibonacciSpiral2D(int sampleCount, float radius);
  static std::vector<engine::Vector3> randomSphere_GoldenRatio(int viewDirectionsCount, float radius);
  static std::vector<engine::Vector2> randomCircle_GoldenRatio2D(int pointCount, float radius);
};

}  // namespace VornCore
