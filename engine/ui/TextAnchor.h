#pragma once

namespace engine {

// Where content sits in a rectangle: rows top to bottom, columns left to right.
enum class TextAnchor {
  UpperLeft = 0, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

// 0 left, 0.5 centre, 1 right.
inline float horizontalFraction(TextAnchor a) { return float(int(a) % 3) * 0.5f; }
// 0 top, 0.5 middle, 1 bottom.
inline float verticalFraction(TextAnchor a) { return float(int(a) / 3) * 0.5f; }

}  // namespace engine
