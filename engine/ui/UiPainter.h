#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace engine {

class UiSprite;

// A vertex of UI geometry: screen pixels (origin bottom left, y up) and texture coordinates over
// the picture (0..1, v up).
struct UiVertex {
  Vector2 position;
  Vector2 uv;
  bool operator==(const UiVertex&) const = default;
};

// Straight (not premultiplied) RGBA8 pixels, top row first; version changes when the pixels do,
// so a painter can keep one texture per bitmap.
struct UiBitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
  std::uint64_t version = 0;
};

// Where the UI's drawing goes. The UI draws every canvas in order through this; the renderer
// implements it after the world is drawn. Triangles are lists of indices into vertices; color
// multiplies the picture (alpha already includes the canvas groups).
class UiPainter {
 public:
  virtual ~UiPainter() = default;
  // sprite null: a plain coloured shape.
  virtual void drawSprite(const UiSprite* sprite, std::span<const UiVertex> vertices,
                          std::span<const std::uint32_t> indices, Color color) = 0;
  virtual void drawBitmap(const UiBitmap& bitmap, std::span<const UiVertex> vertices,
                          std::span<const std::uint32_t> indices, Color color) = 0;
};

}  // namespace engine
