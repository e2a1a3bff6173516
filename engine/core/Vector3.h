/*
 * A plain value type of three floats. The arithmetic operators return new vectors, and the
 * compound assignments are built on them, so both forms give the same result. Lengths, distances
 * and normalisation all go through sqrMagnitude.
 */
#pragma once

#include <cmath>

#include "engine/core/Vector2.h"

namespace engine {

struct Vector3 {
  float x = 0.f;
  float y = 0.f;
  float z = 0.f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0.f) : x(x_), y(y_), z(z_) {}
  // Implicit, so a Vector2 can be passed wherever a Vector3 is taken. The way back is explicit
  // because it drops z.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.f) {}

  static constexpr Vector3 zero() { return {0.f, 0.f, 0.f}; }
  static constexpr Vector3 one() { return {1.f, 1.f, 1.f}; }
  static constexpr Vector3 up() { return {0.f, 1.f, 0.f}; }
  static constexpr Vector3 down() { return {0.f, -1.f, 0.f}; }
  static constexpr Vector3 left() { return {-1.f, 0.f, 0.f}; }
  static constexpr Vector3 right() { return {1.f, 0.f, 0.f}; }
  static constexpr Vector3 forward() { return {0.f, 0.f, 1.f}; }
  static constexpr Vector3 back() { return {0.f, 0.f, -1.f}; }

  constexpr Vector2 xy() const { return {x, y}; }
  constexpr explicit operator Vector2() const { return {x, y}; }

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
  constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
  constexpr Vector3& operator*=(float s) { return *this = *this * s; }
  constexpr bool operator==(const Vector3&) const = default;

  float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  Vector3 normalized() const {
    float m = magnitude();
    // Lengths up to 1e-5 give the zero vector instead of a division by nearly nothing. {3, 0, 4}
    // has length 5 and becomes {0.6, 0, 0.8}.
    return m > 1e-5f ? *this / m : zero();
  }
  static float dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The order of the arguments sets the sign: cross(right(), up()) is forward(), and swapping them
  // gives back().
  static Vector3 cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  // t is not clamped: from 0 to 10, a t of 1.5 gives 15.
  static Vector3 lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  static Vector3 scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

}  // namespace engine
