/*
 * Points are spread over spheres and discs either at random or along spirals. The random methods
 * advance the engine generator, while the spiral ones return the same list for the same arguments.
 * A count of 0 or below gives an empty list.
 */
#include "framework/extensions/TrigonometryUtils.h"

#include <cmath>

#include "engine/core/Random.h"

namespace VornCore {

namespace {

constexpr float kFibonacciStep = -1.2789637f;
constexpr float kGoldenStep = 10.166408f;  // 2 pi times the golden ratio

std::vector<engine::Vector2> spiralDisc(int count, float radius, float step) {
  std::vector<engine::Vector2> points;
  for (int i = 0; i < count; ++i) {
    float theta = float(i) * step;
    // The square root gives each point an equal share of area; plain i / count would crowd the
    // centre. Four points at radius 1 lie at 0, 0.5, 0.707 and 0.866, so the rim itself is not
    // reached.
    float distance = std::sqrt(float(i) / float(count)) * radius;
    points.push_back(engine::Vector2{std::cos(theta), std::sin(theta)} * distance);
  }
  return points;
}

}  // namespace

engine::Vector3 TrigonometryUtils::randomPosOnSphere(float radius) {
  // Uniform on the surface: height uniform in [-1, 1], angle uniform around it.
  float y = engine::Random::range(-1.f, 1.f);
  float angle = engine::Random::range(0.f, 6.2831853f);
  float ring = std::sqrt(std::max(0.f, 1.f - y * y));
  return engine::Vector3{std::cos(angle) * ring, y, std::sin(angle) * ring} * radius;
}

engine::Vector3 TrigonometryUtils::randomPosInSphere(float radius) {
  // Volume grows with the cube of the distance, so the cube root evens out the density: a draw of
  // 0.125 lands at half the radius.
  return randomPosOnSphere(1.f) * (std::cbrt(engine::Random::value()) * radius);
}

std::vector<engine::Vector3> TrigonometryUtils::randomSphere_FibonacciSphereAlgorithm(int sampleCount, float radius) {
  std::vector<engine::Vector3> points;
  if (sampleCount == 1) return {engine::Vector3{0.f, radius, 0.f}};
  for (int i = 0; i < sampleCount; ++i) {
    // Heights run evenly from pole to pole: five samples give 1, 0.5, 0, -0.5, -1.
    float y = 1.f - 2.f * float(i) / float(sampleCount - 1);
    float rho = std::sqrt(std::max(0.f, 1.f - y * y));
    float theta = float(i) * kFibonacciStep;
    points.push_back({std::cos(theta) * rho * radius, y * radius, std::sin(theta) * rho * radius});
  }
  return points;
}

std::vector<engine::Vector2> TrigonometryUtils::randomCircle_FibonacciSpiral2D(int sampleCount, float radius) {
  return spiralDisc(sampleCount, radius, kFibonacciStep);
}

std::vector<engine::Vector3> TrigonometryUtils::randomSphere_GoldenRatio(int viewDirectionsCount, float radius) {
  std::vector<engine::Vector3> points;
  for (int i = 0; i < viewDirectionsCount; ++i) {
    // Even steps in cos(phi) cover equal areas. The list starts at the +z pole and stops short of
    // the other: four points have cosines 1, 0.5, 0, -0.5.
    float phi = std::acos(1.f - 2.f * float(i) / float(viewDirectionsCount));
    float theta = float(i) * kGoldenStep;
    points.push_back(engine::Vector3{std::cos(theta) * std::sin(phi), std::sin(theta) * std::sin(phi), std::cos(phi)} * radius);
  }
  return points;
}

std::vector<engine::Vector2> TrigonometryUtils::randomCircle_GoldenRatio2D(int pointCount, float radius) {
  return spiralDisc(pointCount, radius, kGoldenStep);
}

}  // namespace VornCore
