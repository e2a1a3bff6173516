/*
 * A two-component float vector passed by value. The compound operators and distance() are built
 * from the basic operators, so a change to those carries through.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vector2 {
  float x = 0.f;
  float y = 0.f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr Vector2 zero() { return {0.f, 0.f}; }
  static constexpr Vector2 one() { return {1.f, 1.f}; }
  static constexpr Vector2 up() { return {0.f, 1.f}; }
  static constexpr Vector2 down() { return {0.f, -1.f}; }
  static constexpr Vector2 left() { return {-1.f, 0.f}; }
  static constexpr Vector2 right() { return {1.f, 0.f}; }

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
  constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
  constexpr Vector2& operator*=(float s) { return *this = *this * s; }
  // Compares components exactly, with no tolerance, so results of different calculations may
  // differ in the last bits.
  constexpr bool operator==(const Vector2&) const = default;

  // Avoids the square root, enough for comparing lengths against a squared limit.
  float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // Vectors no longer than 1e-5 give zero instead of a division by almost nothing; (3, 4) has
  // length 5 and gives (0.6, 0.8).
  Vector2 normalized() const {
    float m = magnitude();
    return m > 1e-5f ? *this / m : zero();
  }
  static float dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  // t is not clamped: from (0, 0) to (10, 0), 1.5 gives (15, 0).
  static Vector2 lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
  static Vector2 scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

}  // namespace engine
