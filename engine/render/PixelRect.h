#pragma once

#include "engine/core/Vector2.h"

namespace engine {

// A rectangle in pixels with its origin at the bottom left and y growing upward, the way screen
// points and texture rects are read throughout the engine. An empty rect (zero size) in a
// source position means "the whole texture".
struct PixelRect {
  float x = 0.f;
  float y = 0.f;
  float width = 0.f;
  float height = 0.f;

  bool empty() const { return width <= 0.f || height <= 0.f; }
  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {x + width, y + height}; }
  Vector2 size() const { return {width, height}; }
  bool operator==(const PixelRect&) const = default;
};

}  // namespace engine
