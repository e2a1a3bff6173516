#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/render/Animator.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

enum class TutorialHandAnimation { TAP = 0, DOUBLE_TAP = 1, HOLD = 2, RELEASE = 3 };

// An animated hand that shows a gesture at a screen point; on the right half of the screen it
// is mirrored so it points inward.
class TutorialHand : public engine::Component {
 public:
  void show(engine::Vector3 position);
  void hide();
  void setPosition(engine::Vector3 pos);
  void setAnimation(TutorialHandAnimation handAnimation);

  void serialize(engine::Archive& ar) override;

 protected:
  void awake() override;

 private:
  void adjustHandDirection();

  engine::Ref<engine::Image> _image;
  engine::Ref<engine::RectTransform> _handRT;
  engine::Ref<engine::Animator> _animator;
  float _screenWidth = 0.f;
  float _thresholdRatio = 0.5f;
};
