/*
 * Hands UI code the sprite's source rect as a plain Rect.
 */
#include "engine/render/SpriteAsset.h"

namespace engine {

Rect SpriteAsset::textureRect() const {
  PixelRect r = _sprite.sourceRect();
  return {r.x, r.y, r.width, r.height};
}

}  // namespace engine
