#include "engine/render/SpriteRenderer.h"

#include <array>

#include "engine/render/DrawList.h"
#include "engine/scene/Transform.h"
#include "engine/serial/Archive.h"

namespace engine {

void SpriteRenderer::collect(DrawList& list) {
  const Texture* texture = sprite.resolve(list.textures());
  if (!texture) return;
  PixelRect source = sprite.sourceRect();
  Vector2 size = sprite.worldSize();
  float w = float(texture->width());
  float h = float(texture->height());
  Vector2 uvMin{source.x / w, source.y / h};
  Vector2 uvMax{(source.x + source.width) / w, (source.y + source.height) / h};
  // Local corners around the pivot; a flip mirrors them through it.
  float sx = flipX ? -1.f : 1.f;
  float sy = flipY ? -1.f : 1.f;
  float left = -sprite.pivot.x * size.x * sx;
  float right = (1.f - sprite.pivot.x) * size.x * sx;
  float bottom = -sprite.pivot.y * size.y * sy;
  float top = (1.f - sprite.pivot.y) * size.y * sy;
  const Transform& t = transform();
  const std::array<WorldVertex, 4> corners{{
      {t.transformPoint({left, bottom, 0.f}), color, uvMin},
      {t.transformPoint({right, bottom, 0.f}), color, {uvMax.x, uvMin.y}},
      {t.transformPoint({right, top, 0.f}), color, uvMax},
      {t.transformPoint({left, top, 0.f}), color, {uvMin.x, uvMax.y}},
  }};
  const std::array<std::uint32_t, 6> quad{0, 1, 2, 0, 2, 3};
  list.add(corners, quad, texture, sortingOrder);
}

void SpriteRenderer::serialize(Archive& ar) {
  Drawable::serialize(ar);
  ar("sprite", sprite);
  ar("color", color);
  ar("flipX", flipX);
  ar("flipY", flipY);
}

}  // namespace engine
