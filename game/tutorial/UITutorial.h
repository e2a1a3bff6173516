#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// A hand swinging from side to side over its own rectangle, showing the player where to press.
// The first press fades it away; reset() brings it back.
class UITutorial : public engine::Component {
 public:
  void reset();

  bool isAvailable() const { return _isAvailable; }
  bool touched() const { return _touched; }
  void serialize(engine::Archive& ar) override;

 protected:
  void start() override;
  void update() override;

 private:
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<engine::Text> _text;
  engine::Ref<engine::RectTransform> _arrowImage;
  engine::Ref<engine::RectTransform> _handImage;
  float _duration = 0.f;
  float _speed = 2.f;
  engine::Ease _animationStyle = engine::Ease::OutQuad;
  bool _disableByTouch = false;
  engine::Rect _rect;
  engine::Vector3 _initialPos;
  bool _touched = false;
  float _thresholdDuration = 0.15f;
  bool _busy = false;
  bool _isAvailable = false;
};
