#pragma once

#include "engine/render/Sprite.h"
#include "engine/serial/Asset.h"
#include "engine/ui/UiSprite.h"

namespace engine {

class TextureCache;

// A sprite as a shared content asset (content/data/sprites/*.json, type "Sprite"), so UI images
// can name it. The picture loads on first draw; until then a sprite without its own rect
// reports an empty one.
class SpriteAsset : public Asset, public UiSprite {
 public:
  SpriteAsset() = default;
  explicit SpriteAsset(Sprite sprite) : _sprite(std::move(sprite)) {}

  const Sprite& sprite() const { return _sprite; }
  const Texture* resolve(TextureCache* cache) const { return _sprite.resolve(cache); }

  Rect textureRect() const override;
  void serialize(Archive& ar) override { _sprite.serialize(ar); }

 private:
  // resolve() fills the loaded picture in from a const painter.
  mutable Sprite _sprite;
};

}  // namespace engine
