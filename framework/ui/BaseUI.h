#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

namespace Vorn::UI {

// A UI element that can rescale itself, once before its first frame, from the 1080 x 1920
// reference screen to the real one.
class BaseUI : public engine::Component {
 public:
  virtual void initialize();
  // The size times the smaller of the screen's height and width ratios to the reference.
  static engine::Vector2 recalculateSize(engine::Vector2 size);

  engine::Vector2 uiSize() const { return _uiSize; }
  void serialize(engine::Archive& ar) override;

 protected:
  void awake() override;
  void start() override;

  bool _recalculateAvailable = false;
  engine::Ref<engine::RectTransform> _rectTransform;
  engine::Vector2 _initialUISize;
  engine::Vector2 _uiSize;
};

}  // namespace Vorn::UI
