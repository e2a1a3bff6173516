/*
 * Runs the pause menu from opening to closing. Opening remembers whether input was on, sends the
 * input block and the pause event, rereads the settings and fades in; closing gives input back if
 * needed and switches the container off. Continue and close go through leave(), which also
 * announces the resume, while quit hides the popup and loads a scene. The toggles write to the
 * saved data directly, and the state buttons show the value handed back to them.
 */
#include "game/ui/PausePopup.h"

#include "engine/scene/SceneRuntime.h"
#include "engine/serial/Archive.h"
#include "engine/services/Log.h"
#include "framework/database/EncryptedDatabase.h"
#include "game/events/Events.h"
#include "framework/extensions/VornExtensions.h"
#include "framework/helpers/AppConstants.h"
#include "game/level/GameplayController.h"
#include "game/ui/MenuSceneLoad.h"
#include "game/ui/PopupReveal.h"

namespace VornCore {

using Vorn::VornExtensions;

void PausePopup::serialize(engine::Archive& ar) {
  BasePopup::serialize(ar);
  ar("_dataSO", _dataSO);
  ar("_container", _container);
  ar("_quitButton", _quitButton);
  ar("_hapticStateButton", _hapticStateButton);
  ar("_soundStateButton", _soundStateButton);
  ar("_continueButton", _continueButton);
  ar("_closeButton", _closeButton);
}

void PausePopup::onEnable() {
  BasePopup::onEnable();
  // The click callbacks hold a reference, not a bare pointer, and check it at each click, so a
  // click that outlives the popup does nothing.
  engine::Ref<PausePopup> self(this);
  if (BasicButtonUI* quit = _quitButton.get())
    _quitToken = quit->onClick.connect([self] {
      if (PausePopup* popup = self.get()) popup->onQuitAction();
    });
  _continueClick.connect(_continueButton.get(), [self] {
    if (PausePopup* popup = self.get()) popup->onContinueAction();
  });
  _closeClick.connect(_closeButton.get(), [self] {
    if (PausePopup* popup = self.get()) popup->onCloseAction();
  });
}

void PausePopup::onDisable() {
  BasePopup::onDisable();
  if (BasicButtonUI* quit = _quitButton.get()) quit->onClick.disconnect(_quitToken);
  _quitToken = 0;
  _continueClick.disconnect();
  _closeClick.disconnect();
  stopAllRoutines();
}

void PausePopup::initialize() {
  if (!_dataSO) engine::Log::error("[PausePopup] no saved settings (_dataSO) linked: the toggles do nothing");
  // The toggle callbacks capture the settings reference, not the popup. With no settings behind it
  // they return false, which the button shows as off.
  engine::Ref<DataSO> data = _dataSO;
  if (StateButtonUI* haptic = _hapticStateButton.get()) {
    haptic->onToggleAction = [data] {
      DataSO* d = data.get();
      if (!d) return false;
      // The setting is stored inverted: from disableHaptic false, a press stores true, saves, and
      // returns false, so the button turns off.
      d->disableHaptic = !d->disableHaptic;
      Vorn::DB::EncryptedDatabase::SaveGame();
      return !d->disableHaptic;
    };
  }
  if (StateButtonUI* sound = _soundStateButton.get()) {
    sound->onToggleAction = [data] {
      DataSO* d = data.get();
      if (!d) return false;
      d->sound = !d->sound;
      Vorn::DB::EncryptedDatabase::SaveGame();
      return d->sound;
    };
  }
  showSavedSettings();
  prepare();
  // A canvas group that is already set is kept; otherwise the children are searched. This comes
  // after prepare() so that the alpha ends at 1 even when the group is found only here.
  if (!_canvasGroup) _canvasGroup = getComponentInChildren<engine::CanvasGroup>();
  if (engine::CanvasGroup* group = _canvasGroup.get()) group->alpha = 1.f;
}

// The settings change elsewhere too (the HUD's speaker button), so every opening reads them again.
void PausePopup::showSavedSettings() {
  const DataSO* data = _dataSO.get();
  if (StateButtonUI* haptic = _hapticStateButton.get())
    haptic->initialize(data && !data->disableHaptic ? StateButtonUI::State::On : StateButtonUI::State::Off);
  if (StateButtonUI* sound = _soundStateButton.get())
    sound->initialize(data && data->sound ? StateButtonUI::State::On : StateButtonUI::State::Off);
}

void PausePopup::prepare() {
  if (engine::CanvasGroup* group = _canvasGroup.get()) group->alpha = 0.f;
  if (engine::GameObject* container = _container.get()) container->setActive(true);
}

bool PausePopup::inputEnabled() const {
  // The controller is looked up at each call, so the answer follows the scene as it is now.
  const auto* controller = gameObject().runtime().findObjectOfType<Gameplay::Controller>();
  return !controller || controller->isActive();
}

void PausePopup::show(DataSO* data, float duration) {
  gameObject().setActive(true);
  BasePopup::show(data, duration);
  // A second show while open keeps what the first one found.
  if (!_isOpen) _restoreInput = inputEnabled();
  _isOpen = true;
  // The input state has to be read before this event goes out, or the popup would take its own
  // block for the state to restore.
  Vorn::Event<Vorn::ObjectPayload> disable(Events::DISABLE_INPUT, Vorn::ObjectPayload(this));
  VornExtensions::dispatchEvent(this, disable);
  Vorn::Event<bool> paused(Events::LEVEL_PAUSE_STATE_CHANGED, true);
  VornExtensions::dispatchEvent(this, paused);
  showSavedSettings();
  // Clears the alpha and switches the container on before the fade, so the popup does not flash at
  // full opacity.
  prepare();
  if (engine::CanvasGroup* group = _canvasGroup.get()) PopupReveal::fadeIn(*group, duration);
}

void PausePopup::hide(float duration, bool initializeState) {
  BasePopup::hide(duration, initializeState);
  // Hiding a popup that is not open, as a second hide would, sends no event, so it cannot switch
  // on input that something else has blocked.
  if (_isOpen && _restoreInput) {
    Vorn::Event<Vorn::ObjectPayload> enable(Events::ENABLE_INPUT, Vorn::ObjectPayload(this));
    VornExtensions::dispatchEvent(this, enable);
  }
  _isOpen = false;
  if (engine::GameObject* container = _container.get()) container->setActive(false);
}

void PausePopup::leave() {
  // The resume is announced while the popup is still open; ENABLE_INPUT follows from hide(), if at
  // all.
  Vorn::Event<bool> resumed(Events::LEVEL_PAUSE_STATE_CHANGED, false);
  VornExtensions::dispatchEvent(this, resumed);
  hide(0.f, false);
}

void PausePopup::onContinueAction() { leave(); }
void PausePopup::onCloseAction() { leave(); }

void PausePopup::onQuitAction() {
  hide(0.f, false);
  loadMenuScene(Scenes::GameScene);
}

}  // namespace VornCore
