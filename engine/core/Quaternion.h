/*
 * Builds, combines and applies rotations. Products apply their right operand first, and both
 * rotating a vector and inverting assume unit length, so normalize a quaternion whose length may
 * have drifted.
 */
#pragma once

#include <cmath>
#include <numbers>

#include "engine/core/Vector3.h"

namespace engine {

// Unit quaternion; Euler angles in degrees, applied z, then x, then y (the usual game-engine order).
struct Quaternion {
  float x = 0.f;
  float y = 0.f;
  float z = 0.f;
  float w = 1.f;

  static constexpr Quaternion identity() { return {0.f, 0.f, 0.f, 1.f}; }

  static Quaternion angleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.normalized();
    // A quaternion stores half the angle: 90 degrees about an axis gives sine and cosine of 45,
    // both about 0.707.
    float half = degrees * (std::numbers::pi_v<float> / 180.f) * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
  }

  static Quaternion euler(float xDeg, float yDeg, float zDeg) {
    // Read from right to left: z turns first and y last. eulerAngles() depends on this order.
    return angleAxis(yDeg, Vector3::up()) * angleAxis(xDeg, Vector3::right()) * angleAxis(zDeg, Vector3::forward());
  }
  static Quaternion euler(Vector3 degrees) { return euler(degrees.x, degrees.y, degrees.z); }

  Quaternion operator*(const Quaternion& b) const {
    return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y - x * b.z + y * b.w + z * b.x,
            w * b.z + x * b.y - y * b.x + z * b.w, w * b.w - x * b.x - y * b.y - z * b.z};
  }

  Vector3 operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    // Expands q * v * inverse(q) into two cross products, which avoids two full quaternion
    // products.
    Vector3 t = Vector3::cross(u, v) * 2.f;
    return v + t * w + Vector3::cross(u, t);
  }

  // The conjugate, which equals the inverse only at unit length.
  Quaternion inverse() const { return {-x, -y, -z, w}; }

  Quaternion normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    // A length near zero has no direction to keep, so identity avoids the division.
    return m > 1e-9f ? Quaternion{x / m, y / m, z / m, w / m} : identity();
  }

  // Euler angles in degrees, each in [0, 360).
  Vector3 eulerAngles() const {
    constexpr float toDeg = 180.f / std::numbers::pi_v<float>;
    float sinX = 2.f * (w * x - y * z);
    // Rounding can push sinX slightly past 1, where asin gives NaN, so it snaps to 90 degrees with
    // the same sign.
    float ex = std::abs(sinX) >= 1.f ? std::copysign(90.f, sinX) : std::asin(sinX) * toDeg;
    float ey = std::atan2(2.f * (w * y + x * z), 1.f - 2.f * (x * x + y * y)) * toDeg;
    float ez = std::atan2(2.f * (w * z + x * y), 1.f - 2.f * (x * x + z * z)) * toDeg;
    // Brings negative angles into range: -90 becomes 270.
    auto wrap = [](float a) { return a < 0.f ? a + 360.f : a; };
    return {wrap(ex), wrap(ey), wrap(ez)};
  }

  static float dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

  bool operator==(const Quaternion&) const = default;
};

}  // namespace engine
