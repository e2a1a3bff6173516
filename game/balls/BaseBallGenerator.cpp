/*
 * Runs a generator's ball-count label and fixes the start-up order that derived generators build
 * on. The label object is switched off on awake and comes on in initialize, once generateBalls has
 * run; from then on update keeps it over the generator. Level-part transition events hide and show
 * it, and the first-touch event fades it out through its canvas group. _isInitialized gates both
 * the per-frame placement and the label's return after a transition.
 */
#include "game/balls/BaseBallGenerator.h"

#include <string>

#include "engine/serial/Archive.h"
#include "engine/ui/UiTweens.h"
#include "game/events/Events.h"
#include "framework/extensions/VornExtensions.h"
#include "framework/pooling/ObjectPooler.h"
#include "game/level/ScreenLabel.h"

using Vorn::VornExtensions;

namespace VornCore {

void BaseBallGenerator::awake() { disableText(); }

void BaseBallGenerator::onEnable() {
  // The first-touch listener is left out here: initialize adds it, so a generator whose part is
  // not live yet ignores touches.
  VornExtensions::addListener(this, Events::NEXT_LEVEL_PART_TRANSITION_ON, &BaseBallGenerator::onTransitionOn);
  VornExtensions::addListener(this, Events::NEXT_LEVEL_PART_TRANSITION_OFF, &BaseBallGenerator::onTransitionOff);
}

void BaseBallGenerator::onDisable() {
  VornExtensions::removeListener(this, Events::NEXT_LEVEL_PART_TRANSITION_ON, &BaseBallGenerator::onTransitionOn);
  VornExtensions::removeListener(this, Events::NEXT_LEVEL_PART_TRANSITION_OFF, &BaseBallGenerator::onTransitionOff);
  listenForFirstTouch(false);
}

void BaseBallGenerator::update() {
  if (_isInitialized) updateTextPosition();
}

void BaseBallGenerator::initialize(IClipArea&) {
  // Runs the override while _isInitialized is still false, so a derived class must prepare
  // whatever its generateBalls needs before calling this base method.
  generateBalls();
  _isInitialized = true;
  enableText();
  setText(_ballCount);
  listenForFirstTouch(true);
}

void BaseBallGenerator::setText(int ballCount) {
  if (engine::Text* label = _ballCountText.get()) label->setText(std::to_string(ballCount));
  updateTextPosition();
}

void BaseBallGenerator::updateTextPosition() {
  if (engine::Text* label = _ballCountText.get()) placeLabelOver(label->transform(), transform().position());
}

void BaseBallGenerator::enableText() {
  if (engine::CanvasGroup* group = _textCanvasGroup.get()) group->gameObject().setActive(true);
}

void BaseBallGenerator::disableText() {
  if (engine::CanvasGroup* group = _textCanvasGroup.get()) group->gameObject().setActive(false);
}

void BaseBallGenerator::destroy() {
  // Dropped before the object is handed to the pooler, so a later touch cannot start a fade on a
  // returned generator.
  listenForFirstTouch(false);
  VornCore::ObjectPooler::Destroy(&gameObject());
}

void BaseBallGenerator::listenForFirstTouch(bool listen) {
  if (listen) {
    VornExtensions::addListener(this, Events::LEVEL_PART_FIRST_TOUCH_EVENT, &BaseBallGenerator::onFirstTouch);
  } else {
    VornExtensions::removeListener(this, Events::LEVEL_PART_FIRST_TOUCH_EVENT, &BaseBallGenerator::onFirstTouch);
  }
}

void BaseBallGenerator::onTransitionOn(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) { disableText(); }
// The part below the new one is awake but not yet live: its generators have no count to show, and
// their labels would stand unplaced in the middle of the screen.
void BaseBallGenerator::onTransitionOff(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) {
  if (_isInitialized) enableText();
}

void BaseBallGenerator::onFirstTouch(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) {
  engine::CanvasGroup* group = _textCanvasGroup.get();
  if (!group) return;
  // Ends an earlier fade first, so two tweens never drive the same alpha. With the default 0.5
  // delay and 0.33 duration, the label is gone 0.83 s after the touch.
  _fadeTween.kill();
  _fadeTween = engine::fade(*group, 0.f, _textDisappearDuration)
                   .setEase(engine::Ease::OutCirc)
                   .setDelay(_textDisappearDelay);
}

void BaseBallGenerator::serialize(engine::Archive& ar) {
  ar("_ballCount", _ballCount);
  ar("_ballPrefab", _ballPrefab);
  ar("_clipper", _clipper);
  ar("_textDisappearDuration", _textDisappearDuration);
  ar("_textDisappearDelay", _textDisappearDelay);
  ar("_color", _color);
  ar("_ballCountText", _ballCountText);
  ar("_textCanvasGroup", _textCanvasGroup);
}

}  // namespace VornCore
