#pragma once

#include "engine/serial/Asset.h"
#include "engine/ui/UiSprite.h"

namespace uitest {

// A sprite of a given size in its texture.
struct TestSprite : engine::Asset, engine::UiSprite {
  explicit TestSprite(engine::Rect inTexture = {0.f, 0.f, 10.f, 10.f}) : rect(inTexture) {}
  engine::Rect textureRect() const override { return rect; }
  engine::Rect rect;
};

}  // namespace uitest
