/*
 * Connects a component to three global mouse signals while it is active and turns press, hold and
 * release into calls on the item it holds. The press records a start time, the hold handler aims,
 * and the release weighs the elapsed time and ends in use or cancel. The handlers share
 * _isTouchStarted and the run state's touchStartOverUIWidget flag. takeItem has to find an item
 * before a hold can begin a press or a release can use anything.
 */
#include "game/items/BaseItemController.h"

#include <string>

#include "engine/platform/Screen.h"
#include "engine/serial/Archive.h"
#include "engine/services/Log.h"
#include "engine/time/Time.h"
#include "framework/app/FrameCounter.h"
#include "game/events/Events.h"
#include "framework/extensions/VornExtensions.h"
#include "framework/haptics/HapticManager.h"
#include "framework/input/CrossInput.h"

namespace VornCore {

using InputSystem::CrossInput;

void BaseItemController::activate() {
  // A second connection would overwrite the tokens, and the first set of callbacks could no longer
  // be disconnected.
  if (_isActivated) return;
  _isActivated = true;
  engine::Ref<BaseItemController> self(this);
  _holdToken = CrossInput::onMouseButton.connect([self] {
    if (BaseItemController* c = self.get()) c->onMouseMove();
  });
  _downToken = CrossInput::onMouseButtonDown.connect([self] {
    if (BaseItemController* c = self.get()) c->onMouseDown();
  });
  _upToken = CrossInput::onMouseButtonUp.connect([self] {
    if (BaseItemController* c = self.get()) c->onMouseUp();
  });
}

void BaseItemController::deactivate() {
  // Makes repeated calls harmless, which matters because initialize, onDestroy and the destructor
  // all come through here.
  if (!_isActivated) return;
  _isActivated = false;
  CrossInput::onMouseButton.disconnect(_holdToken);
  CrossInput::onMouseButtonDown.disconnect(_downToken);
  CrossInput::onMouseButtonUp.disconnect(_upToken);
}

void BaseItemController::takeItem() { _item = getComponent<IItem>(); }

engine::Vector3 BaseItemController::touchPosition() { return CrossInput::mousePosition(); }

float BaseItemController::perScreenWidth() {
  // A width of zero gives 0, so a drag moves nothing instead of dividing by zero. At 1000 pixels
  // wide, a 50 pixel drag counts as 0.05.
  const int width = engine::Screen::width();
  return width > 0 ? 1.f / float(width) : 0.f;
}

void BaseItemController::onMouseDown() {
  _prevMousePosition = touchPosition();
  GameStateSO* state = gameState();
  if (Vorn::VornExtensions::IsPointerOverUIElement(_result)) {
    if (state) state->touchStartOverUIWidget = true;
    return;
  }
  if (state) state->touchStartOverUIWidget = false;
  Vorn::HapticManager::Feedback(Vorn::HapticFeedbackType::FeedbackHeavy);
  touchStarted();
  Vorn::Event<Vorn::ObjectPayload> down(Events::ITEM_CONTROLLER_MOUSE_DOWN, Vorn::ObjectPayload(this));
  Vorn::VornExtensions::dispatchEvent(this, down);
}

void BaseItemController::onMouseMove() {
  GameStateSO* state = gameState();
  bool startedOverUI = state && state->touchStartOverUIWidget;
  if (_isTouchStarted) {
    if (startedOverUI) return;
    controlLogic();
    if (IItem* item = _item.get()) item->updateFromController();
    return;
  }
  // A finger already down when the tool became active starts its press now; one that came down on
  // a popup or a button stays off the level even when it slides onto it.
  IItem* item = _item.get();
  // Runs the whole press, including its UI test, so a finger that is over UI by now sets the flag
  // instead of starting to aim.
  if (item && item->isSelected() && !startedOverUI) onMouseDown();
}

void BaseItemController::onMouseUp() {
  GameStateSO* state = gameState();
  bool cancelled = (state && state->isOverCancelUIWidget) || (state && state->touchStartOverUIWidget) ||
                   Vorn::VornExtensions::IsPointerOverUIElement(_result);
  // touchEnded runs only when no UI condition has cancelled already, so onHoldTooShort never hears
  // of those releases.
  if (!cancelled) {
    TouchResult touch = touchEnded();
    cancelled = !touch.enough;
    if (cancelled) onHoldTooShort(touch);
  }
  // A release cancelled by UI skips touchEnded, so the flag has to be cleared here too.
  _isTouchStarted = false;
  if (cancelled) {
    cancel();
  } else if (IItem* item = _item.get()) {
    item->use();
  }
  Vorn::Event<Vorn::ObjectPayload> up(Events::ITEM_CONTROLLER_MOUSE_UP, Vorn::ObjectPayload(this));
  Vorn::VornExtensions::dispatchEvent(this, up);
  // Cleared last, so listeners of the mouse-up event can still read where the press began.
  if (state) state->touchStartOverUIWidget = false;
}

void BaseItemController::touchStarted() {
  _isTouchStarted = true;
  _startedTouchTime = engine::Time::time();
}

BaseItemController::TouchResult BaseItemController::touchEnded() {
  // With 1 second required, a press at 12.0 released at 12.4 is not enough, while one released at
  // 13.0 is. Without a started press the default result has enough false, so the release cancels.
  if (_isTouchStarted) {
    float elapsed = engine::Time::time() - _startedTouchTime;
    float required = _configSO ? _configSO->minRequiredTimeToShoot : kDefaultMinRequiredTimeToShoot;
    _isTouchStarted = false;
    return {elapsed >= required, elapsed, required};
  }
  _isTouchStarted = false;
  engine::Log::info("[" + name() + "::touchEnded] Touch is not started. IGNORED! Frame: " +
                    std::to_string(FrameCounter::frameCount));
  return {};
}

void BaseItemController::serialize(engine::Archive& ar) {
  ar("_configSO", _configSO);
  ar("_gameStateSO", _gameStateSO);
}

}  // namespace VornCore
