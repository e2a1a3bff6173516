/*
 * Builds the parts of a level from its data and then drives them through their life. Two
 * references carry the state: the active part takes the calls made before a part change and after
 * the camera arrives, while the previous part takes the teardown calls. activateNextPart moves
 * both, so preTransitionPreparations belongs before it, and onTransitionPreparations and
 * destroyItemsOfPrevPart after it. Pause and resume events act on the active part and on the ball
 * manager.
 */
#include "game/level/Level.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Template.h"
#include "engine/services/Log.h"
#include "game/events/Events.h"
#include "framework/extensions/VornExtensions.h"
#include "framework/ui/PopupManager.h"
#include "game/balls/BallManager.h"
#include "game/level/GameplayManager.h"
#include "game/level/LevelPart.h"
#include "game/tutorial/VideoTutorialPopup.h"

using Vorn::VornExtensions;
using VornCore::LevelPart;

// The same event and method pairs are removed in onDisable, so a disabled level does not react to
// pause or resume.
void Level::onEnable() {
  VornExtensions::addListener(this, Events::GAME_PUASE, &Level::onGamePause);
  VornExtensions::addListener(this, Events::GAME_RESUME, &Level::onGameResume);
}

void Level::onDisable() {
  VornExtensions::removeListener(this, Events::GAME_PUASE, &Level::onGamePause);
  VornExtensions::removeListener(this, Events::GAME_RESUME, &Level::onGameResume);
}

// A null level gives an empty record list, so the loop never touches the pointer and the call ends
// in the "no playable part" error. Bad records are logged and skipped, and the level plays with
// the parts that remain.
void Level::initialize(VornCore::LevelSO* levelSO) {
  _levelSO = levelSO;
  _levelDatas = levelSO ? levelSO->levelDatas : std::vector<VornCore::LevelPartData>{};
  _levelParts.clear();
  _levelIndex = 0;
  float offset = 0.f;
  for (std::size_t i = 0; i < _levelDatas.size(); ++i) {
    const VornCore::LevelPartData& record = _levelDatas[i];
    std::string where = levelSO->name() + ".levelDatas[" + std::to_string(i) + "]";
    if (!record.levelPartPrefab) {
      engine::Log::error("[Level::initialize] " + where + ".levelPartPrefab is missing: the part is skipped");
      continue;
    }
    engine::GameObject* object = engine::instantiate(record.levelPartPrefab, &transform());
    LevelPart* part = object ? object->getComponent<LevelPart>() : nullptr;
    if (!part) {
      engine::Log::error("[Level::initialize] " + where + ".levelPartPrefab has no LevelPart on its root");
      // The copy is already a child of this level, so it would stay in the scene if it were only
      // skipped.
      if (object) engine::SceneRuntime::current().destroy(object);
      continue;
    }
    // The part number is the count of parts built so far, not the record index. If record 1 of 0,
    // 1, 2 is skipped, record 2 becomes part 1 and takes the offset right after part 0, leaving no
    // gap in numbers or positions.
    part->initialize(int(_levelParts.size()), offset, record);
    // The list is still empty only for the first usable part, so this test has to come before the
    // part is added below.
    if (_levelParts.empty()) part->activate();
    else part->deactivate();
    _levelParts.emplace_back(part);
    offset += part->height();
  }
  if (_levelParts.empty()) {
    // The file is what a designer opens to mend it; a level made at run time has only its name.
    std::string source = !levelSO                          ? std::string("no level asset")
                         : levelSO->contentPath().empty() ? levelSO->name()
                                                          : levelSO->contentPath();
    engine::Log::error("[Level::initialize] " + source + ": the level has no playable part");
    return;
  }
  _activeLevelPart = _levelParts.front();
  preActivateNextLevelPartIfAvailable(0);
  showVideoTutorialIfAvailable(levelSO);
  // No camera move leads to the first part, so it is told here what later parts hear through
  // Level::onTransitionComplete.
  if (LevelPart* active = _activeLevelPart.get()) active->onTransitionComplete();
  // Input is enabled last, once the parts stand and the first is active. A level without a
  // playable part returns earlier and never sends this event.
  Vorn::Event<Vorn::ObjectPayload> enable(Events::ENABLE_INPUT, Vorn::ObjectPayload(this));
  VornExtensions::dispatchEvent(this, enable);
}

void Level::activateNextPart() {
  // Set before the range check, so on the last part previous and active are the same part, and the
  // teardown calls still reach it. With three parts and index 2, 2 + 1 >= 3 returns here with the
  // index unchanged.
  _previousLevelPart = _activeLevelPart;
  if (_levelIndex + 1 >= int(_levelParts.size())) return;
  ++_levelIndex;
  _activeLevelPart = _levelParts[std::size_t(_levelIndex)];
  if (LevelPart* part = _activeLevelPart.get()) part->activate();
  preActivateNextLevelPartIfAvailable(_levelIndex);
}

// Prepares the part after the given one, so the part below is ready before it is activated. For
// the last part, next equals the list size and nothing happens.
void Level::preActivateNextLevelPartIfAvailable(int activeLevelPartIndex) {
  std::size_t next = std::size_t(activeLevelPartIndex) + 1;
  if (next < _levelParts.size())
    if (LevelPart* part = _levelParts[next].get()) part->preactive();
}

void Level::preTransitionPreparations() {
  if (LevelPart* part = _activeLevelPart.get()) part->preTransitionPreparations();
}

// Works on the previous part, the one being left, which is empty until activateNextPart has run
// once.
void Level::onTransitionPreparations() {
  if (LevelPart* part = _previousLevelPart.get()) part->onTransitionPreparations();
}

void Level::onTransitionComplete() {
  if (LevelPart* part = _activeLevelPart.get()) part->onTransitionComplete();
}

void Level::destroyItemsOfPrevPart() {
  if (LevelPart* part = _previousLevelPart.get()) part->destroyAllItems();
}

void Level::showVideoTutorialIfAvailable(VornCore::LevelSO* levelSO) {
  if (!levelSO || !levelSO->isVideoTutorialAvailable()) return;
  // Runs before the popup is looked up, so it also happens when the popup turns out to be missing.
  levelSO->tutorialIsShown();
  VornCore::PopupManager* popups = VornCore::PopupManager::instance();
  if (!popups) {
    engine::Log::error("[Level::showVideoTutorialIfAvailable] no popup manager: " + levelSO->name() +
                       "'s video tutorial is not shown");
    return;
  }
  // A scene without the popup is a set-up fault; the level still plays.
  auto* popup = popups->findPopup<VornCore::VideoTutorialPopup>();
  if (!popup) {
    engine::Log::error("[Level::showVideoTutorialIfAvailable] " +
                       VornCore::PopupManager::missingPopup<VornCore::VideoTutorialPopup>());
    return;
  }
  popup->show(levelSO->videoTutorialDataSO.get(), 0.3f);
}

void Level::ActivateNextLevel() {
  if (VornCore::GameplayManager* gameplay = VornCore::GameplayManager::instance()) gameplay->goToNextPartRequest();
}

// The active part is switched off at once, but the balls are paused a frame later. The callback
// looks the ball manager up when it runs instead of holding a pointer, so a manager that is gone
// by then is skipped.
void Level::onGamePause(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) {
  if (LevelPart* part = _activeLevelPart.get()) part->gameObject().setActive(false);
  VornExtensions::nextFrame(this, [] {
    if (VornCore::BallManager* balls = VornCore::BallManager::instance()) balls->puase();
  });
}

// Unlike the pause, both steps happen within the same call.
void Level::onGameResume(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) {
  if (LevelPart* part = _activeLevelPart.get()) part->gameObject().setActive(true);
  if (VornCore::BallManager* balls = VornCore::BallManager::instance()) balls->resume();
}
