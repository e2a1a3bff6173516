/*
 * Starts the scene's managers in a fixed order and then loads the level that the level manager
 * reports as current. loadLevel is the shared path for the first load, the next level and a retry:
 * the generator loads the level, an attempt is counted, analytics is told and LEVEL_LOADED goes
 * out. Manager references are tested before use, so the remaining steps still run when one is
 * unwired. Quitting reports the level as abandoned and clears the attempt state.
 */
#include "game/level/GameManager.h"

#include "engine/serial/Archive.h"
#include "engine/services/Log.h"
#include "game/events/Events.h"
#include "framework/extensions/VornExtensions.h"
#include "framework/ui/PopupManager.h"
#include "game/balls/BallManager.h"
#include "game/camera/CameraManager.h"
#include "game/data/DataSO.h"
#include "game/data/InventoryManager.h"
#include "game/draw/DrawPathService.h"
#include "game/level/GameplayManager.h"
#include "game/level/Level.h"
#include "game/level/LevelGenerator.h"
#include "game/level/LevelManager.h"
#include "game/services/Analytics.h"

void GameManager::serialize(engine::Archive& ar) {
  ar("_cameraManager", _cameraManager);
  ar("_levelManager", _levelManager);
  ar("_levelGenerator", _levelGenerator);
  ar("_inventoryManager", _inventoryManager);
  ar("_popupManager", _popupManager);
  ar("_drawPathService", _drawPathService);
  ar("_ballManager", _ballManager);
  ar("_gameplayManager", _gameplayManager);
}

void GameManager::initialize() {
  // Each manager is wired by the scene; a missing one is a content fault worth one line.
  auto missing = [](const char* field) {
    engine::Log::error(std::string("[GameManager::initialize] ") + field + " is not wired");
  };
  if (CameraManager* cameras = _cameraManager.get()) cameras->initalize();
  else missing("_cameraManager");
  if (VornCore::PopupManager* popups = _popupManager.get()) popups->initialize();
  if (LevelManager* levels = _levelManager.get()) levels->initialize();
  else missing("_levelManager");
  if (VornCore::InventoryManager* inventory = _inventoryManager.get()) inventory->initialize();
  if (VornCore::DrawPathService* paths = _drawPathService.get()) paths->initialize();
  if (VornCore::BallManager* balls = _ballManager.get()) balls->initialize();
  else missing("_ballManager");
  if (VornCore::GameplayManager* gameplay = _gameplayManager.get()) gameplay->initialize();
  else missing("_gameplayManager");

  // Read after the level manager's initialize() has run. Without a level manager this is null, and
  // start-up ends below with no level loaded.
  VornCore::LevelSO* levelSO = _levelManager ? _levelManager->currentLevel() : nullptr;
  if (!levelSO) {
    engine::Log::error("[GameManager::initialize] levelSO data is null! Cannot generate level.");
    return;
  }
  loadLevel(levelSO);
}

Level* GameManager::loadLevel(VornCore::LevelSO* levelSO) {
  // The generator runs before the dispatch below, because its result is the payload of
  // LEVEL_LOADED; without a generator that payload is null.
  Level* level = _levelGenerator ? _levelGenerator->loadLevel(levelSO) : nullptr;
  GameStateSO* state = _gameplayManager ? _gameplayManager->gameStateSO() : nullptr;
  // Runs on every load, so a retry counts as a further attempt.
  int attempt = state ? state->increaseAttempt() : 0;
  // The condition covers both tests: no level manager, or a tutorial level, gives 0.
  int levelNumber = !_levelManager || _levelManager->isTutorialLevel() ? 0 : _levelManager->level();
  VornCore::Analytics::levelStart(levelNumber, attempt);
  Vorn::Event<Vorn::ObjectPayload> loaded(Events::LEVEL_LOADED, Vorn::ObjectPayload(level));
  Vorn::VornExtensions::dispatchEvent(this, loaded);
  return level;
}

void GameManager::increaseLevel() {
  if (LevelManager* levels = _levelManager.get()) levels->nextLevel();
}

void GameManager::nextLevel() {
  // Progress has to advance first, since currentLevel() is read right after it.
  increaseLevel();
  if (_levelManager) loadLevel(_levelManager->currentLevel());
}

void GameManager::retryLevel() {
  if (_levelManager) loadLevel(_levelManager->currentLevel());
}

void GameManager::onApplicationQuit() {
  GameStateSO* state = _gameplayManager ? _gameplayManager->gameStateSO() : nullptr;
  int level = _levelManager ? _levelManager->level() : 0;
  // Sent before the reset below, which sets the attempt count to 0.
  VornCore::Analytics::levelAbandoned(level, state ? state->attempt : 0);
  if (state) {
    state->attempt = 0;
    state->isRevivedWithAds = false;
  }
}
