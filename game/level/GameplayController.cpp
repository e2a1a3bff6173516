#include "game/level/GameplayController.h"

#include "engine/serial/Archive.h"
#include "game/events/Events.h"
#include "framework/extensions/VornExtensions.h"
#include "framework/input/CrossInput.h"

namespace VornCore::Gameplay {

using InputSystem::CrossInput;
using Vorn::VornExtensions;

void Controller::serialize(engine::Archive& ar) { ar("_targetlayer", _targetlayer); }

void Controller::awake() { _isActive = false; }

void Controller::onEnable() {
  VornExtensions::addListener(this, Events::ENABLE_INPUT, &Controller::onEnableInput);
  VornExtensions::addListener(this, Events::DISABLE_INPUT, &Controller::onDisableInput);
  VornExtensions::addListener(this, Events::LEVEL_LOADED, &Controller::onLevelLoaded);
  VornExtensions::addListener(this, Events::NEXT_LEVEL_PART_TRANSITION_OFF, &Controller::onTransitionOff);
  engine::Ref<Controller> self(this);
  _pressToken = CrossInput::onMouseButtonDown.connect([self] {
    if (Controller* controller = self.get()) controller->onPress();
  });
}

void Controller::onDisable() {
  VornExtensions::removeListener(this, Events::ENABLE_INPUT, &Controller::onEnableInput);
  VornExtensions::removeListener(this, Events::DISABLE_INPUT, &Controller::onDisableInput);
  VornExtensions::removeListener(this, Events::LEVEL_LOADED, &Controller::onLevelLoaded);
  VornExtensions::removeListener(this, Events::NEXT_LEVEL_PART_TRANSITION_OFF, &Controller::onTransitionOff);
  CrossInput::onMouseButtonDown.disconnect(_pressToken);
  _pressToken = 0;
}

void Controller::update() {
  if (_isActive) CrossInput::OnUpdate();
}

void Controller::onPress() {
  if (_isFirstTouchEventSent) return;
  _isFirstTouchEventSent = true;
  Vorn::Event<Vorn::ObjectPayload> event(Events::LEVEL_PART_FIRST_TOUCH_EVENT, Vorn::ObjectPayload(this));
  VornExtensions::dispatchEvent(this, event);
}

}  // namespace VornCore::Gameplay
