/*
 * Measures a sprite in pixels and world units, and archives it. The texture is fetched lazily into
 * loaded, which sourceRect and worldSize then read.
 */
#include "engine/render/Sprite.h"

#include "engine/render/TextureCache.h"
#include "engine/serial/Archive.h"

namespace engine {

const Texture* Sprite::resolve(TextureCache* cache) {
  return TextureCache::resolve(loaded, texture, cache);
}

PixelRect Sprite::sourceRect() const {
  if (!rect.empty() || !loaded) return rect;
  return {0.f, 0.f, float(loaded->width()), float(loaded->height())};
}

Vector2 Sprite::worldSize() const {
  // Zero or negative values fall back to the default, which also avoids dividing by zero. A 200 x
  // 50 rect at 100 is 2 x 0.5 units.
  float ppu = pixelsPerUnit > 0.f ? pixelsPerUnit : kDefaultPixelsPerUnit;
  return sourceRect().size() / ppu;
}

void Sprite::serialize(Archive& ar) {
  ar("texture", texture);
  Vector2 origin = rect.min();
  Vector2 size = rect.size();
  ar("rectPosition", origin);
  ar("rectSize", size);
  if (ar.loading()) rect = {origin.x, origin.y, size.x, size.y};
  ar("pivot", pivot);
  ar("pixelsPerUnit", pixelsPerUnit);
}

}  // namespace engine
