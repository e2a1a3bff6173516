#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

enum class JoystickTutorialState { ACTIVE = 0, CLOSING = 1, CLOSED = 2 };

// A hand tracing a figure of eight over the joystick area until the player touches the screen,
// which closes it once it has shown for a while.
class JoystickTutorial : public engine::Component {
 public:
  void show();
  void hide();

  JoystickTutorialState state() const { return _state; }
  void serialize(engine::Archive& ar) override;

 protected:
  void awake() override;
  void update() override;

 private:
  static constexpr float kFadeDuration = 0.35f;

  engine::Ref<engine::RectTransform> _background;
  engine::Ref<engine::RectTransform> _hand;
  float _minShowDuration = 0.f;
  float _handSpeed = 1.f;
  float _handMovementArea = 1.f;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  float _minShowCounter = 0.f;
  JoystickTutorialState _state = JoystickTutorialState::CLOSED;
};
