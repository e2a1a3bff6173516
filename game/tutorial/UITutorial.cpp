/*
 * Swings a hand around its starting place and fades the hint at the first press. start records the
 * rectangle and the hand's position, which update uses each frame while _isAvailable is set.
 * _touched lets one press through, and _busy holds presses off for a short time after reset.
 */
#include "game/tutorial/UITutorial.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/serial/Archive.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "framework/extensions/VornExtensions.h"

void UITutorial::serialize(engine::Archive& ar) {
  ar("_canvasGroup", _canvasGroup);
  ar("_text", _text);
  ar("_arrowImage", _arrowImage);
  ar("_handImage", _handImage);
  ar("_duration", _duration);
  ar("_speed", _speed);
  ar("_animationStyle", _animationStyle);
  ar("_disableByTouch", _disableByTouch);
  ar("_thresholdDuration", _thresholdDuration);
}

void UITutorial::start() {
  if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform())) _rect = rect->rect();
  if (engine::RectTransform* hand = _handImage.get()) _initialPos = hand->localPosition();
  _isAvailable = true;
}

void UITutorial::update() {
  if (!_isAvailable) return;
  if (engine::RectTransform* hand = _handImage.get()) {
    // The hand moves up to 0.4 of the width to each side: 120 for a rectangle 300 wide. The offset
    // is added to the recorded position, so it does not build up over frames.
    const float swing = _rect.width * std::sin(engine::Time::time() * _speed) * 0.4f;
    hand->setLocalPosition(_initialPos + engine::Vector3{swing, 0.f, 0.f});
  }
  if (_busy || _touched || !engine::Input::current().getMouseButtonDown(0)) return;
  _touched = true;
  engine::CanvasGroup* group = _canvasGroup.get();
  if (!group) {
    // With no group to fade, the hint ends at once.
    _isAvailable = false;
    return;
  }
  engine::Ref<UITutorial> self(this);
  engine::fade(*group, 0.f, 0.5f).setEase(engine::Ease::OutCirc).onComplete([self] {
    // Cleared only when the fade ends, so the hand keeps swinging while it disappears.
    if (UITutorial* hint = self.get()) hint->_isAvailable = false;
  });
}

void UITutorial::reset() {
  _busy = true;
  _isAvailable = true;
  _touched = false;
  if (engine::CanvasGroup* group = _canvasGroup.get()) {
    // A fade still running would end by clearing _isAvailable and so undo the reset.
    engine::Tween::killAll(*group);
    group->alpha = 1.f;
  }
  // The press that brought the hint back must not fade it again.
  engine::Ref<UITutorial> self(this);
  Vorn::VornExtensions::delayCall(this, _thresholdDuration, [self] {
    if (UITutorial* hint = self.get()) hint->_busy = false;
  });
}
