#include "game/level/GameplayController.h"

#include <cstdint>
#include <optional>

#include "engine/input/Input.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/serial/Archive.h"
#include "engine/services/Log.h"
#include "game/events/Events.h"
#include "framework/extensions/GizmosExtensions.h"
#include "framework/extensions/VornExtensions.h"
#include "framework/helpers/AppConstants.h"
#include "framework/helpers/PhysicsHelper.h"
#include "framework/input/CrossInput.h"
#include "framework/scenes/SceneManager.h"
#include "game/items/IItem.h"
#include "game/level/GameManager.h"
#include "game/ui/MenuSceneLoad.h"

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
  // The callback captures a Ref and tests it on each press, so it does not rely on a raw pointer
  // to this controller.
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
  // A touch is the level's only if input was on when it began and stayed on: a press made while
  // the camera slides to the next part (or a popup is open) is no aim once the slide ends, and
  // an aim the slide interrupted does not resume on the new part.
  if (CrossInput::GetMouseButtonDown()) _touchIsHeard = _isActive;
  else if (!_isActive) _touchIsHeard = false;
  if (_isActive && _touchIsHeard) CrossInput::OnUpdate();
  debugControlSceneWithKeys();
}

void Controller::debugControlSceneWithKeys() {
  // While a scene load runs a second one would be refused, and the level must not advance alone.
  SceneManager* scenes = SceneManager::instance();
  if (!scenes || scenes->isLoading()) return;
  const engine::Input& input = engine::Input::current();
  auto pairCompleted = [&input](engine::Key held, engine::Key other) {
    // Either key may come last: Left Control held and then Right Arrow pressed matches the first
    // half, the reverse order the second.
    return (input.getKey(held) && input.getKeyDown(other)) || (input.getKeyDown(held) && input.getKey(other));
  };
  if (pairCompleted(engine::Key::LeftControl, engine::Key::RightArrow)) {
    // Must come before the scene load, so that the reloaded scene starts from the advanced
    // progress.
    if (GameManager* game = GameManager::instance()) game->increaseLevel();
    loadMenuScene(Scenes::GameScene);
  } else if (pairCompleted(engine::Key::LeftControl, engine::Key::LeftAlt)) {
    loadMenuScene(Scenes::GameScene);
  }
}

IItem* Controller::selectEntity() {
  std::optional<engine::RaycastHit> hit = PhysicsHelper::raycast(std::uint32_t(_targetlayer), kRayLength);
  if (!hit || !hit->collider) return nullptr;
  if (IItem* item = hit->collider->getComponentInParent<IItem>()) return item;
  engine::Log::info("WTF is happening?");
  return nullptr;
}

void Controller::drawGizmos(engine::RenderContext& context) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  engine::Ray ray = camera->screenPointToRay(VornExtensions::pointerPosition());
  Vorn::GizmosExtensions::DrawLine(context, ray.origin, ray.getPoint(kRayLength), engine::Color::white());
}

void Controller::onPress() {
  // A press on a popup or a HUD button is no touch of the level: closing the new-tool popup must
  // leave the ball counts up for the player to read.
  if (_isFirstTouchEventSent || CrossInput::IsPointerOverGameObject()) return;
  _isFirstTouchEventSent = true;
  Vorn::Event<Vorn::ObjectPayload> event(Events::LEVEL_PART_FIRST_TOUCH_EVENT, Vorn::ObjectPayload(this));
  VornExtensions::dispatchEvent(this, event);
}

}  // namespace VornCore::Gameplay
