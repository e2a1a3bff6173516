/*
 * Decides when the tool switch button can be seen and pressed, and passes its clicks on as an
 * event. Level and transition events ask the part's item platform whether anything is left to
 * switch to, and the answer is kept in _lastItemLeft. That flag rules what a later mouse release
 * may do: once set, the button stays hidden until another part starts with tools to offer. Loading
 * the configured level also opens a hint popup, which a click on the button closes.
 */
#include "game/ui/SwitchItemUI.h"

#include "engine/scene/GameObject.h"
#include "engine/serial/Archive.h"
#include "engine/services/Log.h"
#include "game/events/Events.h"
#include "framework/extensions/VornExtensions.h"
#include "game/items/ItemPlatform.h"
#include "game/level/Gate.h"
#include "game/level/GameplayManager.h"
#include "game/level/Level.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelPart.h"

namespace VornCore {

using Vorn::VornExtensions;

void SwitchItemUI::serialize(engine::Archive& ar) {
  ar("_configSO", _configSO);
  ar("_image", _image);
  ar("_btn", _btn);
  ar("_rotater", _rotater);
  ar("_hintPopupCanvasGroup", _hintPopupCanvasGroup);
  ar("_hideDelay", _hideDelay);
  ar("_showDelay", _showDelay);
  ar("_showHintDuration", _showHintDuration);
  ar("_hideDuration", _hideDuration);
}

void SwitchItemUI::awake() {
  // The button on this same object replaces the one read from the archive. It is connected once
  // here and released in onDestroy, so switching the component off and on does not connect it
  // twice.
  _btn = getComponent<engine::Button>();
  if (engine::Button* button = _btn.get()) {
    engine::Ref<SwitchItemUI> self(this);
    _clickToken = button->onClick().connect([self] {
      if (SwitchItemUI* ui = self.get()) ui->onButtonClick();
    });
  } else {
    engine::Log::error("[SwitchItemUI] '" + gameObject().name() + "' has no button: it cannot be clicked");
  }
  if (engine::CanvasGroup* hint = _hintPopupCanvasGroup.get()) hint->gameObject().setActive(false);
}

void SwitchItemUI::onEnable() {
  VornExtensions::addListener(this, Events::ITEM_SLOTS_ARE_EMPTY, &SwitchItemUI::onSlotsEmpty);
  VornExtensions::addListener(this, Events::NEXT_LEVEL_PART_TRANSITION_ON, &SwitchItemUI::onTransitionOn);
  VornExtensions::addListener(this, Events::NEXT_LEVEL_PART_TRANSITION_OFF, &SwitchItemUI::onTransitionOff);
  VornExtensions::addListener(this, Events::ITEM_CONTROLLER_MOUSE_DOWN, &SwitchItemUI::onMouseDown);
  VornExtensions::addListener(this, Events::ITEM_CONTROLLER_MOUSE_UP, &SwitchItemUI::onMouseUp);
  VornExtensions::addListener(this, Events::LAST_ITEM_LEFT, &SwitchItemUI::onLastItemLeft);
  VornExtensions::addListener(this, Events::LEVEL_LOADED, &SwitchItemUI::onLevelLoaded);
}

// Mirrors onEnable: an event added there has to be removed here with the same handler.
void SwitchItemUI::onDisable() {
  VornExtensions::removeListener(this, Events::ITEM_SLOTS_ARE_EMPTY, &SwitchItemUI::onSlotsEmpty);
  VornExtensions::removeListener(this, Events::NEXT_LEVEL_PART_TRANSITION_ON, &SwitchItemUI::onTransitionOn);
  VornExtensions::removeListener(this, Events::NEXT_LEVEL_PART_TRANSITION_OFF, &SwitchItemUI::onTransitionOff);
  VornExtensions::removeListener(this, Events::ITEM_CONTROLLER_MOUSE_DOWN, &SwitchItemUI::onMouseDown);
  VornExtensions::removeListener(this, Events::ITEM_CONTROLLER_MOUSE_UP, &SwitchItemUI::onMouseUp);
  VornExtensions::removeListener(this, Events::LAST_ITEM_LEFT, &SwitchItemUI::onLastItemLeft);
  VornExtensions::removeListener(this, Events::LEVEL_LOADED, &SwitchItemUI::onLevelLoaded);
}

void SwitchItemUI::onDestroy() {
  // Stops the hint along with its owner, so nothing of it keeps running for a destroyed button.
  _hint.kill();
  if (engine::Button* button = _btn.get()) button->onClick().disconnect(_clickToken);
}

void SwitchItemUI::show() {
  if (engine::Image* image = _image.get()) image->setEnabled(true);
  if (engine::Button* button = _btn.get()) button->setEnabled(true);
  if (RotaterUI* rotater = _rotater.get()) rotater->setEnabled(true);
}

void SwitchItemUI::hide() {
  // Only the three components are switched off, not the game object, so hiding does not trigger
  // onDisable and the listeners that bring the button back stay registered.
  if (engine::Image* image = _image.get()) image->setEnabled(false);
  if (engine::Button* button = _btn.get()) button->setEnabled(false);
  if (RotaterUI* rotater = _rotater.get()) rotater->setEnabled(false);
}

bool SwitchItemUI::isShown() const {
  // The button component alone stands for all three parts; without one the answer is false.
  const engine::Button* button = _btn.get();
  return button && button->enabled();
}

// A part with a single tool never reports its last tool, only empty slots: both mean nothing is
// left to switch to, so a later release must not bring the button back.
void SwitchItemUI::onSlotsEmpty(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) {
  _lastItemLeft = true;
  hide();
}

bool SwitchItemUI::offersAnotherTool(const Level* level) {
  // Walks from the level to the platform and stops at the first missing link. A broken chain
  // counts as having another tool: a null level leaves the platform null, so the result is true
  // and the button is shown rather than lost.
  LevelPart* part = level ? level->levelPart() : nullptr;
  Gate* gate = part ? part->gateController() : nullptr;
  ItemPlatform* platform = gate ? gate->itemPlatform() : nullptr;
  return !platform || platform->itemsOnSlots();
}

// A part may start with a single tool, which never reports a last tool left: the supply itself
// says whether the button has anything to switch to.
void SwitchItemUI::partStarted(const Level* level) {
  // The flag is set afresh for each part, which lifts the block left by the part before.
  _lastItemLeft = !offersAnotherTool(level);
  if (_lastItemLeft) hide();
  else show();
}

void SwitchItemUI::onTransitionOff(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) {
  GameplayManager* gameplay = GameplayManager::instance();
  // Without a gameplay manager the level is null, which shows the button.
  partStarted(gameplay ? gameplay->level() : nullptr);
}

void SwitchItemUI::onMouseUp(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) {
  if (!_lastItemLeft) show();
}

void SwitchItemUI::lastItemLeft() {
  // The first report wins; repeated ones do not queue another hide.
  if (_lastItemLeft) return;
  // Set at once although the hide comes later, so a mouse release in between cannot show the
  // button again.
  _lastItemLeft = true;
  engine::Ref<SwitchItemUI> self(this);
  VornExtensions::delayCall(this, 0.f, [self] {
    if (SwitchItemUI* ui = self.get()) ui->hide();
  });
}

void SwitchItemUI::onLevelLoaded(engine::Object*, Vorn::Event<Vorn::ObjectPayload>& loaded) {
  // A payload that is not a Level casts to null and shows the button. This runs before the level
  // manager check, so the button is right even when the hint cannot be checked.
  partStarted(dynamic_cast<const Level*>(loaded.data().get()));
  LevelManager* levels = LevelManager::instance();
  if (!levels) {
    engine::Log::error("[SwitchItemUI] no level manager: the hint level is not checked");
    return;
  }
  // Without a linked config, the level comes from a default-built ConfigSO.
  int hintLevel = _configSO ? _configSO->switchButtonHintLevel : ConfigSO().switchButtonHintLevel;
  if (levels->level() == hintLevel) showPopup();
}

void SwitchItemUI::showPopup() { _hint.show(*this, _hintPopupCanvasGroup, hintTimings()); }
void SwitchItemUI::hidePopup(bool instant) { _hint.hide(*this, _hintPopupCanvasGroup, hintTimings(), instant); }

void SwitchItemUI::destroyHint() {
  if (engine::CanvasGroup* hint = _hintPopupCanvasGroup.get()) gameObject().runtime().destroy(&hint->gameObject());
  // Cleared along with the object, so later hint calls get an empty reference instead of the
  // destroyed popup.
  _hintPopupCanvasGroup = nullptr;
}

void SwitchItemUI::onButtonClick() {
  // The hint has done its work once the button is pressed; it closes with its usual timings, not
  // instantly.
  if (_hint.isActive()) hidePopup(false);
  // The switch itself is left to the listeners; the button travels along as the payload.
  Vorn::Event<Vorn::ObjectPayload> clicked(Events::SWITCH_ITEM_UI_CLICKED, Vorn::ObjectPayload(_btn.get()));
  VornExtensions::dispatchEvent(this, clicked);
}

}  // namespace VornCore
