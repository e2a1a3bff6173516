/*
 * A plain colour value whose operations return new colours and leave their operands alone. Nothing
 * here clamps, so keeping channels in range is up to the caller.
 */
#pragma once

namespace engine {

// Linear RGBA, each channel 0..1.
struct Color {
  float r = 1.f;
  float g = 1.f;
  float b = 1.f;
  float a = 1.f;

  static constexpr Color white() { return {1.f, 1.f, 1.f, 1.f}; }
  static constexpr Color black() { return {0.f, 0.f, 0.f, 1.f}; }
  static constexpr Color clear() { return {0.f, 0.f, 0.f, 0.f}; }
  static constexpr Color red() { return {1.f, 0.f, 0.f, 1.f}; }
  static constexpr Color green() { return {0.f, 1.f, 0.f, 1.f}; }
  static constexpr Color blue() { return {0.f, 0.f, 1.f, 1.f}; }
  static constexpr Color yellow() { return {1.f, 0.92f, 0.016f, 1.f}; }

  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  // t is not limited to 0..1: black to white gives 0.25 grey at t = 0.25, but channels of 2 at t =
  // 2.
  static constexpr Color lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
  constexpr bool operator==(const Color&) const = default;
};

}  // namespace engine
