#pragma once

#include <memory>
#include <string>

#include "engine/core/Vector2.h"
#include "engine/render/PixelRect.h"
#include "engine/render/Texture.h"

namespace engine {

class Archive;
class TextureCache;

// A part of a texture shown as a picture: its rect in texture pixels (origin bottom left; empty
// for the whole texture), the pivot inside that rect (0..1, centre by default) and the pixels
// that make one world unit. Content names the texture by path; code may set `loaded` directly.
struct Sprite {
  static constexpr float kDefaultPixelsPerUnit = 100.f;

  std::string texture;  // content path
  PixelRect rect;
  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = kDefaultPixelsPerUnit;
  std::shared_ptr<Texture> loaded;

  // The texture, loaded through cache on first use when only the path is known; may be null.
  const Texture* resolve(TextureCache* cache);
  // rect, or the whole texture's rect when rect is empty (zero while nothing is loaded).
  PixelRect sourceRect() const;
  // World size at scale 1.
  Vector2 worldSize() const;

  void serialize(Archive& ar);
};

}  // namespace engine
