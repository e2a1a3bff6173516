/*
 * Runs a button that sends a shake event when clicked and then refuses clicks until a cooldown has
 * run out. OnClick dispatches the event, closes an open hint, locks the button and starts the
 * cooldown routine, which feeds the label and fill frame by frame and unlocks the button at the
 * end. Item press and release events switch just the image, so they disturb neither the lock nor
 * the countdown. A loaded level decides whether the object stays active and whether the hint
 * opens.
 */
#include "game/ui/ShakeBallsUI.h"

#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/serial/Archive.h"
#include "engine/services/Log.h"
#include "engine/time/Time.h"
#include "game/events/Events.h"
#include "framework/extensions/VornExtensions.h"
#include "game/level/LevelManager.h"

namespace VornCore {

using Vorn::VornExtensions;

void ShakeBallsUI::serialize(engine::Archive& ar) {
  ar("_configSO", _configSO);
  ar("_shakeType", _shakeType);
  ar("_progress", _progress);
  ar("_hintPopupCanvasGroup", _hintPopupCanvasGroup);
  ar("_progressText", _progressText);
  ar("_sprite", _sprite);
  ar("_hideDelay", _hideDelay);
  ar("_showDelay", _showDelay);
  ar("_showDuration", _showDuration);
  ar("_hideDuration", _hideDuration);
}

void ShakeBallsUI::awake() {
  _btn = getComponent<engine::Button>();
  _image = getComponent<engine::Image>();
  if (!_btn) engine::Log::error("[ShakeBallsUI] '" + gameObject().name() + "' has no button: it cannot be clicked");
  if (engine::CanvasGroup* hint = _hintPopupCanvasGroup.get()) hint->gameObject().setActive(false);
}

void ShakeBallsUI::start() { activate(); }

void ShakeBallsUI::onEnable() {
  // The callback goes through a Ref, so a click that finds the component gone does nothing.
  engine::Ref<ShakeBallsUI> self(this);
  _click.connect(_btn.get(), [self] {
    if (ShakeBallsUI* button = self.get()) button->OnClick();
  });
  VornExtensions::addListener(this, Events::ITEM_CONTROLLER_MOUSE_DOWN, &ShakeBallsUI::onMouseDown);
  VornExtensions::addListener(this, Events::ITEM_CONTROLLER_MOUSE_UP, &ShakeBallsUI::onMouseUp);
  VornExtensions::addListener(this, Events::LEVEL_PART_COMPLETED, &ShakeBallsUI::onLevelPartCompleted);
  VornExtensions::addListener(this, Events::LEVEL_LOADED, &ShakeBallsUI::onLevelLoaded);
}

void ShakeBallsUI::onDisable() {
  _click.disconnect();
  VornExtensions::removeListener(this, Events::ITEM_CONTROLLER_MOUSE_DOWN, &ShakeBallsUI::onMouseDown);
  VornExtensions::removeListener(this, Events::ITEM_CONTROLLER_MOUSE_UP, &ShakeBallsUI::onMouseUp);
  VornExtensions::removeListener(this, Events::LEVEL_PART_COMPLETED, &ShakeBallsUI::onLevelPartCompleted);
  VornExtensions::removeListener(this, Events::LEVEL_LOADED, &ShakeBallsUI::onLevelLoaded);
}

// onDisable stops neither the hint nor the countdown itself, so both are ended here.
void ShakeBallsUI::onDestroy() {
  _hint.kill();
  stopAllRoutines();
}

void ShakeBallsUI::onLevelLoaded(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) {
  LevelManager* levels = LevelManager::instance();
  if (!levels) {
    engine::Log::error("[ShakeBallsUI] no level manager: the level gate is not checked");
    return;
  }
  int minimum = _configSO ? _configSO->minimumShakeButtonLevel : ConfigSO().minimumShakeButtonLevel;
  // With a minimum of 5, level 4 hides the button, level 5 opens the hint and level 6 changes
  // nothing. onDisable drops the LEVEL_LOADED listener, so a disabled button does not hear of
  // later levels.
  if (levels->level() < minimum) {
    hidePopup(true);
    gameObject().setActive(false);
  } else if (levels->level() == minimum) {
    showPopup();
  }
}

void ShakeBallsUI::activate() {
  if (engine::Button* button = _btn.get()) button->setInteractable(true);
  if (engine::Image* image = _image.get()) image->overrideSprite = nullptr;
  if (engine::Image* progress = _progress.get()) progress->gameObject().setActive(false);
}

void ShakeBallsUI::deactivate() {
  if (engine::Button* button = _btn.get()) button->setInteractable(false);
  if (engine::Image* image = _image.get()) image->overrideSprite = _sprite;
  if (engine::Image* progress = _progress.get()) progress->gameObject().setActive(true);
}

// Touches the image alone: showing it again in mid-cooldown does not make the button clickable.
void ShakeBallsUI::show() {
  if (engine::Image* image = _image.get()) image->setEnabled(true);
}

void ShakeBallsUI::hide() {
  if (engine::Image* image = _image.get()) image->setEnabled(false);
}

// `ratio` is the share of the cooldown still left, from 1 at the start down towards 0.
void ShakeBallsUI::updateData(int seconds, float ratio) {
  if (engine::Text* text = _progressText.get()) text->setText(std::to_string(seconds));
  if (engine::Image* progress = _progress.get()) progress->fillAmount = ratio;
}

void ShakeBallsUI::showPopup() { _hint.show(*this, _hintPopupCanvasGroup, hintTimings()); }
void ShakeBallsUI::hidePopup(bool instant) { _hint.hide(*this, _hintPopupCanvasGroup, hintTimings(), instant); }

void ShakeBallsUI::destroyHint() {
  if (engine::CanvasGroup* hint = _hintPopupCanvasGroup.get()) gameObject().runtime().destroy(&hint->gameObject());
  _hintPopupCanvasGroup = nullptr;
}

void ShakeBallsUI::OnClick() {
  Vorn::Event<ShakeType> shake(Events::SHAKE_BALLS, _shakeType);
  VornExtensions::dispatchEvent(this, shake);
  if (_hint.isActive()) hidePopup(false);
  deactivate();
  float seconds = _configSO ? _configSO->shakeButtonCooldown : ConfigSO().shakeButtonCooldown;
  // An earlier countdown must end first, or two routines would write the same label and the first
  // to finish would unlock the button too soon.
  stopRoutine(_cooldownCoroutine);
  _cooldownCoroutine = startRoutine(cooldown(seconds));
}

// A cooldown of zero or less skips the loop and unlocks the button as soon as the routine runs.
engine::Routine ShakeBallsUI::cooldown(float seconds) {
  // The label shows floor(r + 1): 3 on the very first frame of a 2 s cooldown (r is exactly 2),
  // then 2 while more than 1 s is left, then 1.
  float remaining = seconds;
  while (remaining > 0.f) {
    // With 0.5 s left of 2 s, the label reads 1 and the fill is 0.25.
    updateData(static_cast<int>(std::floor(remaining + 1.f)), seconds > 0.f ? remaining / seconds : 0.f);
    co_await engine::nextFrame();
    remaining -= engine::Time::deltaTime();
  }
  // No final zero is written, since activate hides the progress image.
  activate();
}

}  // namespace VornCore
