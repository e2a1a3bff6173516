/*
 * Turns the end of a level into the matching popup. A completed or failed event blocks input and,
 * one second later, showSuccess or showFailure looks for its popup through the popup manager. When
 * none is found, the method reloads the game scene itself, so play goes on either way. The
 * settings button takes the same lookup to the pause popup but has no fallback.
 */
#include "game/ui/GameMenuCanvasUI.h"

#include "engine/serial/Archive.h"
#include "engine/services/Log.h"
#include "framework/extensions/VornExtensions.h"
#include "framework/helpers/AppConstants.h"
#include "framework/ui/PopupManager.h"
#include "game/events/Events.h"
#include "game/level/GameManager.h"
#include "game/level/LevelManager.h"
#include "game/ui/GameFailurePopup.h"
#include "game/ui/GameSuccessPopup.h"
#include "game/ui/MenuSceneLoad.h"
#include "game/ui/PausePopup.h"

namespace VornCore {

using Vorn::VornExtensions;

void GameMenuCanvasUI::serialize(engine::Archive& ar) {
  ar("_levelText", _levelText);
  ar("_dataSO", _dataSO);
  ar("_configSO", _configSO);
  ar("_settingsButton", _settingsButton);
}

void GameMenuCanvasUI::onEnable() {
  VornExtensions::addListener(this, Events::LEVEL_LOADED, &GameMenuCanvasUI::onLevelLoaded);
  VornExtensions::addListener(this, Events::LEVEL_COMPLETED, &GameMenuCanvasUI::onLevelCompleted);
  VornExtensions::addListener(this, Events::LEVEL_FAILED, &GameMenuCanvasUI::onLevelFailed);
  // The click handler checks this reference before use, since the menu may be gone when it runs.
  engine::Ref<GameMenuCanvasUI> self(this);
  _settingsClick.connect(_settingsButton.get(), [self] {
    if (GameMenuCanvasUI* menu = self.get()) menu->onSettingsAction();
  });
}

void GameMenuCanvasUI::onDisable() {
  VornExtensions::removeListener(this, Events::LEVEL_LOADED, &GameMenuCanvasUI::onLevelLoaded);
  VornExtensions::removeListener(this, Events::LEVEL_COMPLETED, &GameMenuCanvasUI::onLevelCompleted);
  VornExtensions::removeListener(this, Events::LEVEL_FAILED, &GameMenuCanvasUI::onLevelFailed);
  _settingsClick.disconnect();
}

void GameMenuCanvasUI::start() {
  LevelManager* levels = LevelManager::instance();
  // The title is read once here; the level-loaded handler is empty and does not refresh it.
  if (levels && _levelText) _levelText->setText(levels->levelTitle());
}

void GameMenuCanvasUI::disableInput() {
  Vorn::Event<Vorn::ObjectPayload> event(Events::DISABLE_INPUT, Vorn::ObjectPayload(this));
  VornExtensions::dispatchEvent(this, event);
}

void GameMenuCanvasUI::onLevelCompleted(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) {
  // Input is blocked at once rather than with the popup, so the player cannot act during the
  // one-second wait.
  disableInput();
  engine::Ref<GameMenuCanvasUI> self(this);
  // The scene may change within that second, so the menu is checked again before it is used.
  VornExtensions::delayCall(this, 1.f, [self] {
    if (GameMenuCanvasUI* menu = self.get()) menu->showSuccess();
  });
}

void GameMenuCanvasUI::onLevelFailed(engine::Object*, Vorn::Event<GameFailType>& event) {
  // Copied out now because the delayed call runs after this handler has returned, when the event
  // may no longer exist.
  GameFailType failType = event.data();
  disableInput();
  engine::Ref<GameMenuCanvasUI> self(this);
  VornExtensions::delayCall(this, 1.f, [self, failType] {
    if (GameMenuCanvasUI* menu = self.get()) menu->showFailure(failType);
  });
}

template <class T>
T* GameMenuCanvasUI::findPopup(const char* caller) {
  // Looked up on first use and then kept; an empty reference is looked up again on the next call.
  if (!_popupManager) _popupManager = PopupManager::instance();
  PopupManager* manager = _popupManager.get();
  if (!manager) {
    engine::Log::error(std::string("[GameMenuCanvasUI::") + caller + "] no PopupManager in this scene");
    return nullptr;
  }
  // A missing manager and a missing popup are logged differently, but callers see null for both.
  T* popup = manager->findPopup<T>();
  if (!popup) engine::Log::error(std::string("[GameMenuCanvasUI::") + caller + "] " + PopupManager::missingPopup<T>());
  return popup;
}

void GameMenuCanvasUI::showSuccess() {
  if (GameSuccessPopup* popup = findPopup<GameSuccessPopup>("showSuccess")) {
    // Without a linked config the reward is the default that a fresh ConfigSO carries. The second
    // argument is the fade duration.
    popup->show(_configSO ? _configSO->levelCompleteCoinReward : ConfigSO().levelCompleteCoinReward, 0.3f);
    return;
  }
  engine::Log::info("[GameMenuCanvasUI::showSuccess] no success popup in this scene: on to the next level");
  // The level has to go up before the reload, or the same level would be loaded again. When the
  // popup is shown, its continue button does this instead.
  if (GameManager* game = GameManager::instance()) game->increaseLevel();
  reloadGameScene();
}

void GameMenuCanvasUI::showFailure(GameFailType failType) {
  if (GameFailurePopup* popup = findPopup<GameFailurePopup>("showFailure")) {
    popup->show(failType, 0.3f);
    return;
  }
  // The cause would otherwise be lost without a popup to show it, so it goes into the log.
  engine::Log::info("[GameMenuCanvasUI::showFailure] no failure popup in this scene (" +
                    std::string(gameFailTypeName(failType)) + "): the level starts again");
  reloadGameScene();
}

void GameMenuCanvasUI::onSettingsAction() {
  // With no pause popup the press does nothing beyond the error that findPopup logs.
  if (PausePopup* popup = findPopup<PausePopup>("onSettingsAction")) popup->show(_dataSO.get(), 0.3f);
}

// Next and retry both just reload: neither changes the level number, so what plays next depends on
// whether it was raised earlier.
void GameMenuCanvasUI::onNextAction() { reloadGameScene(); }
void GameMenuCanvasUI::onRetryAction() { reloadGameScene(); }
void GameMenuCanvasUI::onMainMenuAction() { loadMenuScene(Scenes::MainScene); }
void GameMenuCanvasUI::reloadGameScene() { loadMenuScene(Scenes::GameScene); }

}  // namespace VornCore
