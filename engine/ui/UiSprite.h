#pragma once

#include "engine/ui/Rect.h"

namespace engine {

// The picture an Image shows. The renderer's sprite asset implements it; the UI only needs its
// size for layout, and hands it back to the painter, which knows the texture.
class UiSprite {
 public:
  virtual ~UiSprite() = default;
  // The sprite's area in its texture, in pixels.
  virtual Rect textureRect() const = 0;
};

}  // namespace engine
