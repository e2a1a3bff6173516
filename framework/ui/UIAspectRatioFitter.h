#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine {
class RectTransform;
}

namespace Vorn::UI {

// Narrows (or flattens) the rect so it has its sprite's aspect ratio, and records by how much.
class UIAspectRatioFitter : public engine::Component {
 public:
  void calculateAspectRatioFitFrame();
  engine::Vector2 exchangeRate() const { return _exchangeRate; }

  float textureAspectRatio = 0.f;
  float rectAspectRatio = 0.f;

  void serialize(engine::Archive& ar) override;

 protected:
  void onEnable() override;

 private:
  engine::Ref<engine::RectTransform> _rectTransform;
  engine::Rect _textureRect;
  engine::Vector2 _exchangeRate{1.f, 1.f};
};

}  // namespace Vorn::UI
