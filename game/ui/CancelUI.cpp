/*
 * Shows a drop zone while a tool is held and records whether the pointer is over it. Item and
 * level events drive show and hide, while pointer events set the over-zone flag in the linked game
 * state and are passed on as cancel-zone events. start has to run before the first show, because
 * it finds the image and notes the scale that the zone grows to.
 */
#include "game/ui/CancelUI.h"

#include "engine/scene/GameObject.h"
#include "engine/serial/Archive.h"
#include "engine/services/Log.h"
#include "engine/ui/Image.h"
#include "game/events/Events.h"
#include "framework/extensions/VornExtensions.h"
#include "game/data/GameStateSO.h"

namespace VornCore {

using Vorn::VornExtensions;

void CancelUI::serialize(engine::Archive& ar) {
  ar("_gameStateSO", _gameStateSO);
  ar("_showDuration", _showDuration);
  ar("_isMouseOver", _isMouseOver);
}

void CancelUI::onEnable() {
  VornExtensions::addListener(this, Events::ITEM_CONTROLLER_MOUSE_DOWN, &CancelUI::onItemMouseDown);
  VornExtensions::addListener(this, Events::ITEM_CONTROLLER_MOUSE_UP, &CancelUI::onItemMouseUp);
  VornExtensions::addListener(this, Events::LEVEL_PART_COMPLETED, &CancelUI::onLevelPartCompleted);
}

// Mirrors onEnable: each listener added there is removed here with the same key and method.
void CancelUI::onDisable() {
  VornExtensions::removeListener(this, Events::ITEM_CONTROLLER_MOUSE_DOWN, &CancelUI::onItemMouseDown);
  VornExtensions::removeListener(this, Events::ITEM_CONTROLLER_MOUSE_UP, &CancelUI::onItemMouseUp);
  VornExtensions::removeListener(this, Events::LEVEL_PART_COMPLETED, &CancelUI::onLevelPartCompleted);
}

void CancelUI::start() {
  _image = getComponent<engine::Image>();
  if (engine::Image* image = _image.get()) {
    // Only the image is switched off. Deactivating the whole object would run onDisable and drop
    // the very listeners that bring the zone back.
    image->setEnabled(false);
  } else {
    engine::Log::error("[CancelUI] '" + gameObject().name() + "' has no image: the cancel zone never shows");
  }
  // Read here, before show sets the scale for its pop-in; the image sits on this same object, so a
  // later reading could catch a half-grown zone.
  _origScale = transform().localScale();
}

void CancelUI::onDestroy() { _scaleTween.kill(); }

void CancelUI::onItemMouseDown(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) { show(); }

void CancelUI::onItemMouseUp(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) { hide(); }

void CancelUI::onLevelPartCompleted(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) { hide(); }

void CancelUI::show() {
  // A press during the pop-in restarts it. The old tween has to end first, or both would write the
  // same scale.
  if (_scaleTween.isActive()) {
    _scaleTween.rewind(true);
    _scaleTween.kill();
  }
  engine::Image* image = _image.get();
  if (!image) return;
  image->setEnabled(true);
  image->transform().setLocalScale(engine::Vector3());
  // OutBack overshoots the target a little before it settles on _origScale.
  _scaleTween = engine::Tween::scale(image->transform(), _origScale, _showDuration).setEase(engine::Ease::OutBack);
}

// A hidden zone is under no pointer: the over-zone flags go with it, or a part that ends while
// the finger rests on the zone would cancel the next tool released anywhere.
void CancelUI::hide() {
  if (engine::Image* image = _image.get()) image->setEnabled(false);
  _isMouseOver = false;
  // The flag is cleared directly; hide itself raises no pointer-exit event.
  setOverZone(false);
}

void CancelUI::onPointerEnter(engine::PointerEventData&) {
  _isMouseOver = true;
  setOverZone(true);
  raise(Events::CANCEL_ITEM_UI_POINTER_ENTER);
}

void CancelUI::onPointerExit(engine::PointerEventData&) {
  setOverZone(false);
  raise(Events::CANCEL_ITEM_UI_POINTER_EXIT);
}

void CancelUI::cancelSelectedItem() { raise(Events::CANCEL_SELECTED_ITEM_REQUEST); }

void CancelUI::setOverZone(bool over) {
  // Without a linked state the pointer events are still raised, but the flag has nowhere to go, so
  // the problem is logged on each call.
  if (GameStateSO* state = _gameStateSO.get()) {
    state->isOverCancelUIWidget = over;
  } else {
    engine::Log::error("[CancelUI] no game state (_gameStateSO) linked: a tool released here is not cancelled");
  }
}

void CancelUI::raise(Vorn::EventKey<Vorn::ObjectPayload> key) {
  // The payload carries this component, so a listener can tell which zone raised the event.
  Vorn::Event<Vorn::ObjectPayload> event(key, Vorn::ObjectPayload(this));
  VornExtensions::dispatchEvent(this, event);
}

}  // namespace VornCore
