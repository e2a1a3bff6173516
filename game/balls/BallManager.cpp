/*
 * Keeps the list of balls in play and announces when it runs empty. A ball that leaves through its
 * own destroy calls back into onDestroy, which unlists it and dispatches ALL_BALLS_CONSUMED once
 * none remain. One routine polls until no listed ball moves; another, started by LEVEL_COMPLETED,
 * clears the remaining balls in batches spread over frames. The list holds handles rather than
 * owning the balls, so a handle is checked for null before its ball is used.
 */
#include "game/balls/BallManager.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/routine/Wait.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/Archive.h"
#include "engine/services/Log.h"
#include "engine/time/Time.h"
#include "framework/app/FrameCounter.h"
#include "game/events/Events.h"
#include "framework/extensions/VornExtensions.h"
#include "game/audio/AudioPlayer.h"
#include "game/balls/Ball.h"

using engine::Log;
using Vorn::VornExtensions;

namespace VornCore {

namespace {

// Shortest form, as the log lines have always shown seconds ("0.1", not "0.100000").
std::string shortest(float value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars writes no terminator, so the string is built from its end pointer. 32 characters are
  // enough for the shortest form of any float.
  return std::string(buffer, result.ptr);
}

std::string frameText() { return std::to_string(FrameCounter::frameCount); }

}  // namespace

void BallManager::initialize() {
  // Forgets the balls without destroying them; destroyAllBalls is the call that hands them back.
  _balls.clear();
  _ballID = 0;
}

bool BallManager::contains(const IBall& ball) const {
  return std::any_of(_balls.begin(), _balls.end(), [&](const engine::Ref<IBall>& b) { return b.get() == &ball; });
}

void BallManager::add(IBall& ball) {
  // remove erases only the first match, so a second entry would stay behind and keep the list from
  // running empty.
  if (contains(ball)) {
    Log::warning("[BallManager::add] '" + ball.name() + "' already in list!");
    return;
  }
  ball.setName("Ball-" + std::to_string(_ballID));
  _balls.emplace_back(&ball);
  ball.setID(_ballID);
  // Goes up with each ball added and never down on removal, so numbers are not reused until
  // initialize restarts them at 0.
  ++_ballID;
}

bool BallManager::remove(IBall& ball) {
  auto it = std::find_if(_balls.begin(), _balls.end(), [&](const engine::Ref<IBall>& b) { return b.get() == &ball; });
  bool found = it != _balls.end();
  if (found) _balls.erase(it);
  // Sent after the erase, so listeners get the new count. It is also sent when the ball was not
  // listed.
  if (!onBallRemoved.empty()) onBallRemoved.emit(currentBallCount());
  return found;
}

void BallManager::onDestroy(IBall& ball) {
  remove(ball);
  // Only this path announces an empty list. destroyAllBalls and the batch routine use
  // destroyFromManager, which makes no delegate call, so they dispatch nothing.
  if (_balls.empty()) {
    Vorn::Event<Vorn::ObjectPayload> e(Events::ALL_BALLS_CONSUMED, Vorn::ObjectPayload(this));
    VornExtensions::dispatchEvent(this, e);
  }
}

void BallManager::puase() {
  // Walks a copy, so a call that changes the list cannot invalidate the loop.
  for (const auto& ball : std::vector(_balls))
    if (IBall* b = ball.get()) b->pause();
}

void BallManager::resume() {
  for (const auto& ball : std::vector(_balls))
    if (IBall* b = ball.get()) b->resume();
}

void BallManager::checkBallMovementState(std::function<void()> onComplete) {
  // At most one check started here runs at a time; replacing one drops its onComplete uncalled.
  // The new onComplete must not be empty, since the routine calls it without a test.
  stopCheckBallMovementStateCoroutine();
  _checkStateCoroutine = startRoutine(C_BallMovementFinishedCheck(std::move(onComplete)));
}

void BallManager::stopCheckBallMovementStateCoroutine() {
  if (_checkStateCoroutine.valid()) stopRoutine(_checkStateCoroutine);
  _checkStateCoroutine = {};
}

engine::Routine BallManager::C_BallMovementFinishedCheck(std::function<void()> onComplete) {
  // The gameplay manager may run this on its own component; the registry is read through a
  // handle so a manager torn down meanwhile ends the check instead of being read.
  engine::Ref<BallManager> self(this);
  Log::info("[BallManager::C_StateCheck] Started Frame: '" + frameText() + "'");
  float elapsed = 0.f;
  bool finished = false;
  for (;;) {
    if (finished) {
      Log::info("[BallManager::C_StateCheck] Ended Frame: '" + frameText() +
                "' Elapsed Time: " + shortest(elapsed) + " sec");
      onComplete();
      co_return;
    }
    BallManager* manager = self.get();
    if (!manager) co_return;
    // An empty list, or one whose handles are all null, counts as being at rest.
    bool anyMoving = std::any_of(manager->_balls.begin(), manager->_balls.end(), [](const engine::Ref<IBall>& b) {
      IBall* ball = b.get();
      return ball && ball->isMoving();
    });
    // Completion comes one wait later: balls at rest on the first pass lead to onComplete after
    // about 0.1 s, with no second look at them.
    if (!anyMoving) finished = true;
    co_await engine::waitSeconds(0.1f);
    elapsed += engine::Time::deltaTime();
  }
}

void BallManager::destroyAllBalls() {
  for (const auto& ball : std::vector(_balls))
    if (IBall* b = ball.get()) b->destroyFromManager();
  // destroyFromManager does not call back into remove, so the list is emptied by hand.
  _balls.clear();
}

engine::Routine BallManager::C_DestroyAllRemainingBalls(std::function<void()> onComplete) {
  // The emptying list would read as balls at rest, so a pending check is stopped before it can
  // call its onComplete.
  stopCheckBallMovementStateCoroutine();
  float elapsed = 0.f;
  int counter = 0;
  int batchCount = _configSO ? _configSO->destroyBallBatchCount : 20;
  // destroyBallBatchCount is a number of batches, not a size: 100 balls over 20 batches gives 5
  // per batch. 15 balls would give 0, which is raised to 1, as is a setting of 0.
  int batch = std::max(1, batchCount == 0 ? 0 : currentBallCount() / batchCount);
  // The balls are removed over several frames, so all are frozen first and hold still until their
  // turn.
  for (const auto& ball : _balls)
    if (IBall* b = ball.get()) b->disableRigidbody();
  Log::info("[BallManager::C_DestroyAllRemainingBalls] Started Frame: '" +
            frameText() + "'");
  // A snapshot: removals during the walk must not shift later balls past the walk.
  const std::vector<engine::Ref<IBall>> snapshot = _balls;
  for (const engine::Ref<IBall>& ball : snapshot) {
    elapsed += engine::Time::deltaTime();
    ++counter;
    IBall* b = ball.get();
    if (!b) continue;
    // With a batch of 5, five balls go at once; the sixth gets the splash and sound, waits a frame
    // and then goes, and counting restarts. Null handles are counted too, but the pause waits for
    // a live ball.
    if (counter > batch) {
      engine::Vector3 p = b->transform().position();
      Ball::playSplat({p.x, p.y, -0.2f});
      AudioPlayer::PlaySFX(AudioFX::BallHitGate);
      counter = 0;
      co_await engine::nextFrame();
      // The ball may have gone during the wait, so the handle is resolved again instead of using
      // b.
      if (IBall* still = ball.get()) still->destroyFromManager();
    } else {
      b->destroyFromManager();
    }
  }
  _balls.clear();
  Log::info("[BallManager::C_DestroyAllRemainingBalls] Ended Frame: '" +
            frameText() + "' Elapsed Time: " + shortest(elapsed) + " sec");
  // onLevelCompleted passes an empty function, which would throw if called.
  if (onComplete) onComplete();
}

void BallManager::onEnable() { VornExtensions::addListener(this, Events::LEVEL_COMPLETED, &BallManager::onLevelCompleted); }

void BallManager::onDisable() {
  // A disabled manager must not report that movement has finished, so the pending check ends with
  // the subscription.
  stopCheckBallMovementStateCoroutine();
  VornExtensions::removeListener(this, Events::LEVEL_COMPLETED, &BallManager::onLevelCompleted);
}

// The overload without arguments is the component's own teardown, separate from the delegate call
// that takes a ball.
void BallManager::onDestroy() {
  destroyAllBalls();
  stopAllRoutines();
}

void BallManager::onLevelCompleted(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) {
  startRoutine(C_DestroyAllRemainingBalls({}));
}

void BallManager::serialize(engine::Archive& ar) {
  ar("_configSO", _configSO);
  ar("_ballPrefab", _ballPrefab);
}

}  // namespace VornCore
