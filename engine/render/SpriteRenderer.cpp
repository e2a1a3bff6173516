/*
 * Turns a sprite into one textured quad for the draw list and archives its settings. The quad is
 * built in local units around the pivot, then carried into the world by the object's transform.
 */
#include "engine/render/SpriteRenderer.h"

#include <array>
#include <utility>

#include "engine/render/DrawList.h"
#include "engine/scene/Transform.h"
#include "engine/serial/Archive.h"

namespace engine {

void SpriteRenderer::collect(DrawList& list) {
  // Resolving comes first because an empty sprite rect takes its size from the loaded texture.
  const Texture* texture = sprite.resolve(list.textures());
  if (!texture) return;
  PixelRect source = sprite.sourceRect();
  Vector2 size = sprite.worldSize();
  float w = float(texture->width());
  float h = float(texture->height());
  // Pixels become fractions of the texture: x from 64 to 128 in a 256 wide picture gives u from
  // 0.25 to 0.5.
  Vector2 uvMin{source.x / w, source.y / h};
  Vector2 uvMax{(source.x + source.width) / w, (source.y + source.height) / h};
  // A flip mirrors the picture through the pivot: the quad moves to the pivot's other side and
  // its texture coordinates swap, so the corners keep their winding.
  float left = -sprite.pivot.x * size.x;
  float bottom = -sprite.pivot.y * size.y;
  if (flipX) {
    // With pivot 0.25 and width 4, the quad spans -1 to 3 and flips to -3 to 1.
    left = -(left + size.x);
    std::swap(uvMin.x, uvMax.x);
  }
  if (flipY) {
    bottom = -(bottom + size.y);
    std::swap(uvMin.y, uvMax.y);
  }
  float right = left + size.x;
  float top = bottom + size.y;
  const Transform& t = transform();
  const std::array<WorldVertex, 4> corners{{
      {t.transformPoint({left, bottom, 0.f}), color, uvMin},
      {t.transformPoint({right, bottom, 0.f}), color, {uvMax.x, uvMin.y}},
      {t.transformPoint({right, top, 0.f}), color, uvMax},
      {t.transformPoint({left, top, 0.f}), color, {uvMin.x, uvMax.y}},
  }};
  list.add(corners, kQuadIndices, texture, sortingOrder);
}

void SpriteRenderer::serialize(Archive& ar) {
  Drawable::serialize(ar);
  ar("sprite", sprite);
  ar("color", color);
  ar("flipX", flipX);
  ar("flipY", flipY);
}

}  // namespace engine
