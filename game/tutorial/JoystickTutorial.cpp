/*
 * Fades a joystick hint in and out and moves its hand while it is up. show starts the fade, whose
 * end sets ACTIVE and starts the minimum showing time; update then waits for that time to run out
 * and for a press before calling hide. The fade callbacks hold a Ref to the component and check
 * it, as it may be gone by then.
 */
#include "game/tutorial/JoystickTutorial.h"

#include <cmath>

#include "engine/serial/Archive.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "framework/input/CrossInput.h"

void JoystickTutorial::serialize(engine::Archive& ar) {
  ar("background", _background);
  ar("hand", _hand);
  ar("minShowDuration", _minShowDuration);
  ar("handSpeed", _handSpeed);
  ar("handMovementArea", _handMovementArea);
  ar("canvasGroup", _canvasGroup);
}

void JoystickTutorial::awake() {
  _state = JoystickTutorialState::CLOSED;
  gameObject().setActive(false);
}

void JoystickTutorial::show() {
  engine::CanvasGroup* group = _canvasGroup.get();
  // Stops a closing fade, whose end would switch the object off again.
  if (group) engine::Tween::killAll(*group);
  gameObject().setActive(true);
  if (!group) return;
  group->alpha = 0.f;
  engine::Ref<JoystickTutorial> self(this);
  engine::fade(*group, 1.f, kFadeDuration).onComplete([self] {
    if (JoystickTutorial* hint = self.get()) {
      // The minimum time counts from full visibility, so a press during the fade-in does not close
      // the hint.
      hint->_state = JoystickTutorialState::ACTIVE;
      hint->_minShowCounter = hint->_minShowDuration;
    }
  });
}

void JoystickTutorial::hide() {
  engine::CanvasGroup* group = _canvasGroup.get();
  if (!group) {
    gameObject().setActive(false);
    _state = JoystickTutorialState::CLOSED;
    return;
  }
  engine::Tween::killAll(*group);
  engine::Ref<JoystickTutorial> self(this);
  engine::fade(*group, 0.f, kFadeDuration).onComplete([self] {
    if (JoystickTutorial* hint = self.get()) {
      hint->gameObject().setActive(false);
      hint->_state = JoystickTutorialState::CLOSED;
    }
  });
}

void JoystickTutorial::update() {
  const float t = engine::Time::time();
  if (engine::RectTransform* hand = _hand.get(); hand && _background) {
    const engine::Rect area = _background->rect();
    // The vertical sine runs twice as fast as the horizontal one, which draws the eight. With an
    // area factor of 1 and a width of 200, x swings between -100 and 100.
    hand->setLocalPosition({_handMovementArea * area.width / 2.f * std::sin(t * _handSpeed),
                            _handMovementArea * area.height / 2.f * std::sin(2.f * t * _handSpeed), 0.f});
  }
  _minShowCounter -= engine::Time::deltaTime();
  if (_minShowCounter <= 0.f && _state == JoystickTutorialState::ACTIVE &&
      VornCore::InputSystem::CrossInput::GetMouseButtonDown())
    hide();
}
