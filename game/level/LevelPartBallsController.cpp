/*
 * Finds the balls of a level part with a physics query over a fixed box and either kicks them or
 * destroys them. initialize derives the box from the collider and the object's position, so it
 * must run before a shake or a removal, and again if the object moves. Shaking arrives by event
 * and only while the component is enabled. Removal runs as a routine that spreads the work over
 * frames and then calls back.
 */
#include "game/level/LevelPartBallsController.h"

#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/routine/Wait.h"
#include "engine/serial/Archive.h"
#include "engine/services/Log.h"
#include "game/events/Events.h"
#include "framework/extensions/VornExtensions.h"
#include "framework/haptics/HapticManager.h"
#include "framework/helpers/AppConstants.h"
#include "game/balls/Ball.h"

using Vorn::VornExtensions;

namespace VornCore {

namespace {

std::vector<engine::Collider2D*> ballCollidersIn(engine::Vector2 point, engine::Vector2 size) {
  return engine::Physics2D::overlapBoxAll(point, size, 0.f, std::uint32_t(LayerMasks::BALL));
}

}  // namespace

void LevelPartBallsController::awake() {
  if (!_boxCollider) _boxCollider = getComponent<engine::BoxCollider>();
}

void LevelPartBallsController::onEnable() {
  VornExtensions::addListener(this, Events::SHAKE_BALLS, &LevelPartBallsController::onShakeBalls);
}

void LevelPartBallsController::onDisable() {
  // Disabling the box in the middle of a removal stops the routine, so the remaining balls are
  // left alone and the completion callback is not run.
  VornExtensions::removeListener(this, Events::SHAKE_BALLS, &LevelPartBallsController::onShakeBalls);
  if (_destroyBallCoroutine.valid()) stopRoutine(_destroyBallCoroutine);
  _destroyBallCoroutine = {};
}

void LevelPartBallsController::initialize() {
  engine::Vector3 s = _boxCollider ? _boxCollider->size : engine::Vector3::one();
  _size = {s.x, s.y};
  engine::Vector3 p = transform().position();
  // The overlap query wants the centre, while the object sits at the lower-left corner: position
  // (-4, -10) with size 8 x 3 gives the centre (0, -8.5).
  _point = engine::Vector2{p.x, p.y} + _size / 2.f;
  activate();
}

void LevelPartBallsController::activate() { gameObject().setActive(true); }
void LevelPartBallsController::deactivate() { gameObject().setActive(false); }

void LevelPartBallsController::onShakeBalls(engine::Object*, Vorn::Event<ShakeType>& e) { shakeBalls(e.data()); }

void LevelPartBallsController::shakeBalls(ShakeType type) {
  Vorn::Event<ShakeType> shake(Events::SHAKE_CAMERA_WITH_TYPE, type);
  VornExtensions::dispatchEvent(this, shake);
  Vorn::HapticManager::Feedback(Vorn::HapticFeedbackType::FeedbackError);
  float force = _configSO ? _configSO->shakeBallForce : 2.f;
  for (engine::Collider2D* collider : ballCollidersIn(_point, _size)) {
    engine::Rigidbody2D* body = collider->attachedRigidbody();
    if (!body) continue;
    // Angles from 0 to 180 degrees have a sine of zero or more, so the kick varies sideways but
    // does not push down: 90 is straight up, 0 is purely to the right.
    float angle = float(engine::Random::range(0, 180)) * std::numbers::pi_v<float> / 180.f;
    body->addForce(engine::Vector2{std::cos(angle), std::sin(angle)} * force, engine::ForceMode2D::Impulse);
  }
}

std::vector<Ball*> LevelPartBallsController::ballsInBox() const {
  std::vector<Ball*> balls;
  for (engine::Collider2D* collider : ballCollidersIn(_point, _size))
    if (Ball* ball = collider->getComponent<Ball>()) balls.push_back(ball);
  return balls;
}

void LevelPartBallsController::destroyRemainingBallsInLevelPart(std::function<void()> onComplete) {
  if (_destroyStarted) {
    engine::Log::info(
        "[LevelPartBallsController::destroyRemainingBallsInLevelPart] Destroy coroutine is already activated. "
        "Request is discarded!");
    return;
  }
  // Nothing resets this flag, so a box accepts one removal in its lifetime.
  _destroyStarted = true;
  _destroyBallCoroutine = startRoutine(C_DestroyRemainingBalls(std::move(onComplete)));
}

engine::Routine LevelPartBallsController::C_DestroyRemainingBalls(std::function<void()> onComplete) {
  // The balls are captured once, as references, because some may vanish during the waits between
  // batches. Balls that enter the box later are not included.
  std::vector<engine::Ref<Ball>> balls;
  for (Ball* ball : ballsInBox()) balls.emplace_back(ball);
  int batch = _configSO ? _configSO->destroyBallBatchCount : 20;
  int counter = 0;
  for (const auto& ball : balls) {
    if (Ball* b = ball.get()) b->destroy(false);
    // With a batch of 20, 45 balls go as 20, 20 and 5, with a wait after each full batch. A batch
    // count of 1 or less removes one ball per frame.
    if (++counter >= batch) {
      counter = 0;
      co_await engine::nextFrame();
    }
  }
  if (onComplete) onComplete();
}

void LevelPartBallsController::serialize(engine::Archive& ar) {
  ar("_configSO", _configSO);
  ar("_boxCollider", _boxCollider);
}

}  // namespace VornCore
