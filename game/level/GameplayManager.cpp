/*
 * Decides how play goes on when a gate breaks or a failure notice arrives. A broken gate either
 * completes the level or starts a transition: the next part is activated, input goes off, the
 * balls get a limited time to settle, the camera slides, and onCameraArrived turns input on again.
 * A failure notice ends in LEVEL_FAILED, either directly or after the balls have been checked
 * twice. The flags for a broken gate, a failed level and a pending transition keep these two paths
 * apart.
 */
#include "game/level/GameplayManager.h"

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/serial/Archive.h"
#include "engine/services/Log.h"
#include "engine/tween/Ease.h"
#include "framework/app/FrameCounter.h"
#include "game/events/Events.h"
#include "framework/extensions/VornExtensions.h"
#include "game/audio/AudioPlayer.h"
#include "game/balls/BallManager.h"
#include "game/camera/CameraManager.h"
#include "game/camera/BaseVornVirtualCamera.h"
#include "game/camera/CameraType.h"
#include "game/data/DataSO.h"
#include "game/level/Level.h"
#include "game/level/LevelGenerator.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelPart.h"
#include "game/services/Analytics.h"

namespace VornCore {

using Vorn::VornExtensions;

namespace {

// Built piece by piece: gcc 12 gives a false -Wrestrict warning for "'" + to_string(n).
std::string frameText() {
  std::string text = "'";
  text += std::to_string(FrameCounter::frameCount);
  text += '\'';
  return text;
}

}  // namespace

void GameplayManager::serialize(engine::Archive& ar) {
  ar("_configSO", _configSO);
  ar("_gameStateSO", _gameStateSO);
  ar("_ballManager", _ballManager);
  ar("_lastCheckDelay", _lastCheckDelay);
}

// Each listener added here needs its counterpart in onDisable with the same key and method.
void GameplayManager::onEnable() {
  VornExtensions::addListener(this, Events::LEVEL_LOADED, &GameplayManager::onLevelLoaded);
  VornExtensions::addListener(this, Events::GATE_DESTROYED, &GameplayManager::onGateDestroyedEvent);
  VornExtensions::addListener(this, Events::ALL_ITEMS_USED, &GameplayManager::onAllItemsUsed);
  VornExtensions::addListener(this, Events::ALL_BALLS_CONSUMED, &GameplayManager::onAllBallsConsumed);
  VornExtensions::addListener(this, Events::NOT_ENOUGH_BALL, &GameplayManager::onNotEnoughBall);
}

void GameplayManager::onDisable() {
  VornExtensions::removeListener(this, Events::LEVEL_LOADED, &GameplayManager::onLevelLoaded);
  VornExtensions::removeListener(this, Events::GATE_DESTROYED, &GameplayManager::onGateDestroyedEvent);
  VornExtensions::removeListener(this, Events::ALL_ITEMS_USED, &GameplayManager::onAllItemsUsed);
  VornExtensions::removeListener(this, Events::ALL_BALLS_CONSUMED, &GameplayManager::onAllBallsConsumed);
  VornExtensions::removeListener(this, Events::NOT_ENOUGH_BALL, &GameplayManager::onNotEnoughBall);
}

void GameplayManager::initialize() {
  // An exception from the camera lookup is logged and goes no further, so the level and ball
  // manager below are still looked up.
  try {
    if (CameraManager* cameras = CameraManager::instance()) _gameCamera = cameras->bringVirtualCamera(CameraType::Game);
    else engine::Log::error("[GameplayManager::initialize] no CameraManager: the camera will not follow the parts");
  } catch (const std::exception& error) {
    engine::Log::error(std::string("[GameplayManager::initialize] ") + error.what());
  }
  LevelGenerator* generator = LevelGenerator::instance();
  // GameManager calls initialize() before it loads its first level, so this may be null here;
  // onLevelLoaded sets it afterwards.
  _level = generator ? generator->currentLevel() : nullptr;
  _ballManager = BallManager::instance();
}

void GameplayManager::onLevelLoaded(engine::Object*, Vorn::Event<Vorn::ObjectPayload>& event) {
  engine::Object* payload = event.data().get();
  // A null payload, or one that is not a Level, leaves _level null, and the methods that use it
  // test for that.
  _level = dynamic_cast<Level*>(payload);
}

int GameplayManager::analyticsLevel() const {
  LevelManager* levels = LevelManager::instance();
  if (!levels || levels->isTutorialLevel()) return 0;
  return levels->level();
}

void GameplayManager::dispatch(Vorn::EventKey<Vorn::ObjectPayload> key) {
  Vorn::Event<Vorn::ObjectPayload> event(key, Vorn::ObjectPayload(this));
  VornExtensions::dispatchEvent(this, event);
}

void GameplayManager::onGateDestroyed() {
  // Once the level has failed a door break changes nothing: one outcome per level.
  if (_isAlreadyFailed) {
    engine::Log::info("[GameplayManager::onGateDestroyed] the level already failed. IGNORED! Frame: " + frameText());
    return;
  }
  // Stops a fail check that is still waiting for the balls, so that it cannot fail a level whose
  // gate has just broken.
  stopAllRoutines();
  // Covers what stopping routines may not reach: firstSettled and failLevelIfAvailable both return
  // while this is set.
  _isCurrentGateDestroyed = true;
  Level* level = _level.get();
  if (!level) {
    engine::Log::error("[GameplayManager::onGateDestroyed] no level is loaded");
    return;
  }
  // Asked before activateNextPart moves the level on, so the answer concerns the part whose gate
  // broke.
  if (!level->isLevelCompleted()) {
    goToNextPartRequest();
    return;
  }
  level->preTransitionPreparations();
  // Read before resetAttempt() below, so that analytics gets the count of the attempt that
  // succeeded.
  int attempt = _gameStateSO ? _gameStateSO->attempt : 0;
  Analytics::levelComplete(analyticsLevel(), attempt);
  if (GameStateSO* state = _gameStateSO.get()) {
    state->resetAttempt();
    state->isRevivedWithAds = false;
  }
  dispatch(Events::LEVEL_PART_COMPLETED);
  dispatch(Events::LEVEL_COMPLETED);
}

void GameplayManager::goToNextPartRequest() {
  Level* level = _level.get();
  if (!level) return;
  stopFailCheckStateCoroutine();
  // From here until onCameraArrived, failLevelIfAvailable ignores failure notices.
  _nextPartRequestIsGiven = true;
  // Must precede activateNextPart, because it acts on the active part. Going from part 0 to part 1
  // in the reverse order, it would prepare part 1 for leaving.
  level->preTransitionPreparations();
  level->activateNextPart();
  dispatch(Events::DISABLE_INPUT);
  dispatch(Events::NEXT_LEVEL_PART_TRANSITION_ON);

  // Shared by the two callbacks below, so that whichever runs first moves on and the other does
  // nothing. With a delay of 2 and balls at rest after 1.2 seconds, onSettled proceeds and the
  // timer later finds the flag set. Each request makes its own flag, so a timer left from one
  // transition cannot advance the next.
  auto executed = std::make_shared<bool>(false);
  engine::Ref<GameplayManager> self(this);
  auto onSettled = [self, executed] {
    GameplayManager* manager = self.get();
    if (!manager || *executed) return;
    engine::Log::info("[GameplayManager::goToNextPart] Executed by BallManager Frame:" + frameText());
    *executed = true;
    manager->innerGoToNextPart();
  };
  auto onTimeOut = [self, executed] {
    GameplayManager* manager = self.get();
    if (!manager || *executed) return;
    engine::Log::info(
        "[GameplayManager::innerGoToNextPart] Executed by Delay Call, BallManager waits too much! Frame:" + frameText());
    *executed = true;
    manager->innerGoToNextPart();
  };
  // Without a ball manager only the timer below carries the transition on.
  if (BallManager* balls = _ballManager.get()) balls->checkBallMovementState(onSettled);
  float delay = _configSO ? _configSO->maxLevelCompleteDelay : 2.f;
  VornExtensions::delayCall(this, delay, onTimeOut);
}

void GameplayManager::innerGoToNextPart() {
  stopFailCheckStateCoroutine();
  stopAllRoutines();
  // The level applies this to the previous part, which activateNextPart has recorded by now.
  if (Level* level = _level.get()) level->onTransitionPreparations();
  engine::Ref<GameplayManager> self(this);
  moveCameraToNextPart([self] {
    if (GameplayManager* manager = self.get()) manager->onCameraArrived();
  });
}

void GameplayManager::moveCameraToNextPart(std::function<void()> onCameraMovementComplete) {
  Level* level = _level.get();
  LevelPart* part = level ? level->levelPart() : nullptr;
  Vorn::BaseVornVirtualCamera<CameraType>* camera = _gameCamera.get();
  if (!part || !camera) {
    engine::Log::error("[GameplayManager::moveCameraToNextPart] no active part or game camera: the camera stays");
    // The callback runs even though the camera cannot move. Otherwise onCameraArrived would never
    // be reached, input would stay off and the transition flag would stay set.
    if (onCameraMovementComplete) onCameraMovementComplete();
    return;
  }
  engine::Transform& transform = camera->transform();
  // The next part lies below, so the camera goes down by the height of the part that is now
  // active: from y -3 with a height of 12 the target is y -15.
  engine::Vector3 target = transform.position() + engine::Vector3{0.f, -part->height(), 0.f};
  float duration = _configSO ? _configSO->cameraMovementDuration : 1.f;
  float delay = _configSO ? _configSO->cameraMovementDelay : 2.f;
  // Stays in use without a config, or when the configured name is not a known ease.
  engine::Ease ease = engine::Ease::OutSine;
  if (_configSO) {
    if (auto named = engine::easeFromName(_configSO->cameraMovementAnimation)) ease = *named;
    else engine::Log::warning("[GameplayManager] unknown ease '" + _configSO->cameraMovementAnimation + "'; OutSine is used");
  }
  _cameraTween = engine::Tween::move(transform, target, duration)
                     .setDelay(delay)
                     .setEase(ease)
                     .setLink(camera->gameObject())
                     .onStart([] { AudioPlayer::PlaySFX(AudioFX::ObjectiveAreaSlide); })
                     .onComplete(std::move(onCameraMovementComplete));
}

void GameplayManager::onCameraArrived() {
  stopFailCheckStateCoroutine();
  // Both flags are cleared before the events below, so that listeners find the new part in play
  // and failures count again.
  _nextPartRequestIsGiven = false;
  _isCurrentGateDestroyed = false;
  if (Level* level = _level.get()) {
    level->destroyItemsOfPrevPart();
    level->onTransitionComplete();
  }
  // The input controller clears its first-touch flag on the transition-off event, so the next
  // press counts as the new part's first touch.
  dispatch(Events::ENABLE_INPUT);
  dispatch(Events::NEXT_LEVEL_PART_TRANSITION_OFF);
  dispatch(Events::LEVEL_PART_COMPLETED);
}

// Fails the level only after the balls have come to rest twice. The first check waits for rest, a
// pause of _lastCheckDelay follows, then a second check waits for rest again and calls
// failLevelIfAvailable. With the default delay of 1, balls that settle at second 5 start the
// second check at second 6. A new call replaces a check already under way.
void GameplayManager::checkIfAnyBallIsStillMoving(GameFailType failType) {
  stopFailCheckStateCoroutine();
  BallManager* balls = _ballManager.get();
  if (!balls) return;
  engine::Ref<GameplayManager> self(this);
  auto secondCheck = [self, failType] {
    GameplayManager* manager = self.get();
    if (!manager) return;
    manager->stopFailCheckStateCoroutine();
    BallManager* ballManager = manager->_ballManager.get();
    if (!ballManager) return;
    // Goes through failLevelIfAvailable rather than sending the event, because a gate may have
    // broken or a transition begun during the wait.
    auto fail = [self, failType] {
      if (GameplayManager* m = self.get()) m->failLevelIfAvailable(failType);
    };
    manager->startFailCheckStateCoroutine(ballManager->C_BallMovementFinishedCheck(fail));
  };
  auto firstSettled = [self, secondCheck] {
    GameplayManager* manager = self.get();
    if (!manager || manager->_isCurrentGateDestroyed) return;
    // Kept in a member so that stopFailCheckStateCoroutine can cancel the pause.
    manager->_delayCallTween = VornExtensions::delayCall(manager, manager->_lastCheckDelay, secondCheck);
  };
  startFailCheckStateCoroutine(balls->C_BallMovementFinishedCheck(firstSettled));
}

void GameplayManager::failLevelIfAvailable(GameFailType failType) {
  if (_nextPartRequestIsGiven) {
    engine::Log::info("[GameplayManager::failLevelIfAvailable] Next Part Request already Given. IGNORED! Frame: " +
                      frameText());
    return;
  }
  if (_isCurrentGateDestroyed || _isAlreadyFailed) return;
  engine::Log::info("[GameplayManager::failLevelIfAvailable] Frame: " + frameText());
  LevelManager* levels = LevelManager::instance();
  // Tutorial failures are left out of analytics, but the failure event below is still sent for
  // them.
  if (levels && !levels->isTutorialLevel())
    Analytics::levelFail(levels->level(), _gameStateSO ? _gameStateSO->attempt : 0);
  sendLevelFailedRequest(failType);
}

void GameplayManager::sendLevelFailedRequest(GameFailType failType) {
  // onNotEnoughBall calls this method directly, without the tests in failLevelIfAvailable, so the
  // check for an earlier failure is needed here too.
  if (_isAlreadyFailed) return;
  // Set before the dispatch, so a further notice raised by a listener cannot send LEVEL_FAILED
  // twice.
  _isAlreadyFailed = true;
  engine::Log::info("[GameplayManager::sendLevelFailedRequest] Gail Fail Type: '" +
                    std::string(gameFailTypeName(failType)) + "'");
  Vorn::Event<GameFailType> event(Events::LEVEL_FAILED, failType);
  VornExtensions::dispatchEvent(this, event);
}

void GameplayManager::startFailCheckStateCoroutine(engine::Routine routine) {
  engine::Log::info("[GameplayManager::startFailCheckStateCoroutine] Fail Check Coroutine is started! Frame: " +
                    frameText());
  _failCheckStateCoroutine = startRoutine(std::move(routine));
  _hasFailCheck = true;
}

void GameplayManager::stopFailCheckStateCoroutine() {
  // The pause between the two checks is a tween, not a routine, so stopping the routine alone
  // would let the second check start.
  if (_delayCallTween.isActive()) _delayCallTween.kill();
  if (!_hasFailCheck) return;
  engine::Log::info("[GameplayManager::stopFailCheckStateCoroutine] Fail Check Coroutine is killed! Frame: " +
                    frameText());
  stopRoutine(_failCheckStateCoroutine);
}

}  // namespace VornCore
