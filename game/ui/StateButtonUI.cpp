/*
 * Gives a button the sprite for its on or off state and lets its owner decide each toggle. A click
 * first runs toggle, which passes the owner's answer to setState, and then emits _onClick, so
 * listeners find the new state in place.
 */
#include "game/ui/StateButtonUI.h"

#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/serial/Archive.h"
#include "engine/ui/Image.h"

namespace VornCore {

void StateButtonUI::StateInfo::serialize(engine::Archive& ar) {
  ar("state", state);
  ar("sprite", sprite);
}

void StateButtonUI::serialize(engine::Archive& ar) {
  ar("_button", _button);
  ar("_stateInfos", _stateInfos);
  ar("_state", _state);
}

void StateButtonUI::awake() {
  if (!_button) _button = getComponent<engine::Button>();
  // A linked button is preferred to the object's own; having neither is treated as a setup error.
  if (!_button) throw std::logic_error("[StateButtonUI] '" + gameObject().name() + "' has no button");
}

void StateButtonUI::onEnable() {
  engine::Ref<StateButtonUI> self(this);
  _click.connect(_button.get(), [self] {
    if (StateButtonUI* button = self.get()) button->onButtonAction();
  });
}

void StateButtonUI::onDisable() { _click.disconnect(); }

void StateButtonUI::setState(State state) {
  // The state is recorded even when no image or matching sprite is found.
  _state = state;
  engine::Button* button = _button.get();
  engine::Image* image = button ? button->getComponent<engine::Image>() : nullptr;
  if (!image) return;
  for (const StateInfo& info : _stateInfos) {
    if (info.state != state) continue;
    image->sprite = info.sprite;
    return;
  }
}

void StateButtonUI::onButtonAction() {
  toggle();
  _onClick.emit();
}

void StateButtonUI::toggle() {
  // With no callback set the state stays as it was, but onButtonAction still notifies its
  // listeners.
  if (!onToggleAction) return;
  setState(onToggleAction() ? State::On : State::Off);
}

}  // namespace VornCore
