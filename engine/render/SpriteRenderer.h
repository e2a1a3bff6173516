#pragma once

#include "engine/core/Color.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite as a quad in the object's plane: its rect at 100 pixels a unit (the sprite's
// pixelsPerUnit), placed by the pivot, tinted by color, mirrored around the pivot by the flips.
class SpriteRenderer : public Drawable {
 public:
  Sprite sprite;
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;

  void collect(DrawList& list) override;
  void serialize(Archive& ar) override;
};

}  // namespace engine
