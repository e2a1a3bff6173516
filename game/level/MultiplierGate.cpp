/*
 * Turns a ball's contact into either extra balls or a countdown, and keeps a screen label in step
 * with the gate. The label stays hidden until initialize(), which fetches the ball manager, sizes
 * the bar and starts the optional slide; from then on update() places the label again each frame.
 * A ball arrives through requestExecuteOp(), and the operation type picks between a routine that
 * spawns copies over several frames and an immediate decrement of _value. _isDestroyed blocks both
 * once the count is used up, and level completion ends the slide and the multiplying.
 */
#include "game/level/MultiplierGate.h"

#include "engine/core/Random.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/routine/Wait.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/serial/Archive.h"
#include "game/events/Events.h"
#include "framework/extensions/VornExtensions.h"
#include "game/audio/AudioPlayer.h"
#include "game/balls/Ball.h"
#include "game/balls/BallManager.h"
#include "game/level/ScreenLabel.h"

using Vorn::VornExtensions;

namespace VornCore {

void MultiplierGate::awake() {
  _colliders.clear();
  for (engine::Collider* c : gameObject().getComponentsInChildren<engine::Collider>(true)) _colliders.emplace_back(c);
  hideLabel();
}

void MultiplierGate::onEnable() {
  VornExtensions::addListener(this, Events::LEVEL_COMPLETED, &MultiplierGate::onLevelCompleted);
}

void MultiplierGate::onDisable() {
  VornExtensions::removeListener(this, Events::LEVEL_COMPLETED, &MultiplierGate::onLevelCompleted);
}

void MultiplierGate::onDestroy() {
  stopSliding();
  stopAllRoutines();
}

void MultiplierGate::update() {
  if (_isActivated) adjustPosition();
}

void MultiplierGate::initialize() {
  _ballManager = BallManager::instance();
  _isDestroyed = false;
  if (engine::Text* label = _text.get()) label->gameObject().setActive(true);
  _isActivated = true;
  buildGate();
  updateUI(_value);
  // The lane is clipped before the slide starts, while the gate still stands at its placed
  // position, which startMovement() then takes as the middle of the slide.
  if (_isMovable) {
    if (AwakeRectClipper* lane = _rectClipper.get()) lane->clip();
    startMovement();
  }
}

void MultiplierGate::buildGate() {
  if (engine::Collider2D* bar = _gate.get()) {
    engine::Vector3 s = bar->transform().localScale();
    bar->transform().setLocalScale({_width, s.y, s.z});
  }
  float end = _width / 2.f + 0.1f;
  if (engine::Collider2D* left = _left.get()) left->transform().setLocalPosition({-end, 0.f, 0.f});
  if (engine::Collider2D* right = _right.get()) right->transform().setLocalPosition({end, 0.f, 0.f});
}

// With type None the text is left as it was, but the label is still placed.
void MultiplierGate::updateUI(int value) {
  engine::Text* label = _text.get();
  if (label && _opType != OpType::None) {
    std::string text(_opType == OpType::Multiply ? "X" : "-");
    text.append(std::to_string(value));
    label->setText(std::move(text));
  }
  adjustPosition();
}

// The label lives in screen space and does not follow the gate by itself, so a sliding gate needs
// this every frame.
void MultiplierGate::adjustPosition() {
  engine::Text* label = _text.get();
  engine::GameObject* anchor = _uiPosition.get();
  if (!label || !anchor) return;
  placeLabelOver(label->transform(), anchor->transform().position());
  label->transform().setLocalRotation(transform().localRotation());
}

void MultiplierGate::requestExecuteOp(IBall& ball) { executeOp(_value, ball); }

void MultiplierGate::executeOp(int value, IBall& ball) {
  switch (_opType) {
    case OpType::Subtraction: subtractionOp(ball); break;
    case OpType::Multiply: multiplyOp(value, ball); break;
    case OpType::None: break;
  }
}

// The entering ball counts as one of the results, so X3 starts the routine with a count of 2 and
// X1 spawns nothing. A ball without a body hands on zero velocity. The handle keeps just the
// latest routine; earlier ones may still be spawning, which is why stopping them takes
// stopAllRoutines().
void MultiplierGate::multiplyOp(int value, IBall& ball) {
  if (_disableMultiplyOperations || _isDestroyed) return;
  engine::Rigidbody2D* body = ball.rb();
  _multiplyCoroutine = startRoutine(C_Multiply(value - 1, ball.transform().position(), ball.interactedGates(),
                                               body ? body->velocity() : engine::Vector2{}));
}

// Parameters are taken by value because the routine outlives the call that started it, and the
// entering ball may be gone before the last copy appears. One copy is made per frame, so X3
// spreads its two copies over two frames.
engine::Routine MultiplierGate::C_Multiply(int count, engine::Vector3 spawnPoint,
                                           std::vector<engine::Ref<MultiplierGate>> gates, engine::Vector2 velocity) {
  for (int i = 0; i < count; ++i) {
    BallManager* manager = _ballManager.get();
    if (Ball* copy = Ball::Duplicate(manager ? manager->ballPrefab() : engine::Ref<engine::Template>())) {
      // The copy starts with the entering ball's gate list, and is initialised before the manager
      // learns of it and before it is placed.
      copy->initialize(manager, true, gates);
      if (manager) manager->add(*copy);
      setPosition(*copy, spawnPoint, velocity);
    }
    co_await engine::nextFrame();
  }
}

// Without a config the copy appears at the spawn point and its velocity is not touched.
// DistributedRNG picks a random point inside the bar's bounds but keeps the spawn point's z; if
// the bar is missing it falls back to the spawn point.
void MultiplierGate::setPosition(Ball& copy, engine::Vector3 spawnPoint, engine::Vector2 ancestorVelocity) {
  BallSpawnAnimationType mode = _configSO ? _configSO->spawnAnimationType : BallSpawnAnimationType::Default;
  engine::Vector3 at = spawnPoint;
  if (mode == BallSpawnAnimationType::DistributedRNG) {
    if (engine::Collider2D* bar = _gate.get()) {
      engine::Bounds b = bar->bounds();
      at = {engine::Random::range(b.center.x - b.extents.x, b.center.x + b.extents.x),
            engine::Random::range(b.center.y - b.extents.y, b.center.y + b.extents.y), spawnPoint.z};
    }
  }
  copy.transform().setPosition(at);
  if (_configSO && _configSO->addForceDuplicatedBalls)
    if (engine::Rigidbody2D* body = copy.rb()) body->setVelocity(ancestorVelocity * _configSO->addForceFactor);
}

void MultiplierGate::subtractionOp(IBall& ball) {
  // A gate that has counted down is gone for the balls still touching it in this step.
  if (_isDestroyed) return;
  AudioPlayer::PlaySFX(AudioFX::BallDestroy);
  ball.destroy(true);
  // A gate of 4 shows -3, -2 and -1 after the first three balls; the fourth brings the value to 0
  // and removes the gate without another label update.
  --_value;
  if (_value <= 0) {
    destroy(false);
  } else {
    updateUI(_value);
  }
}

// The flag is set first, so a repeated call returns at once and later balls are refused even if
// the object lingers.
void MultiplierGate::destroy(bool) {
  if (_isDestroyed) return;
  _isDestroyed = true;
  hideLabel();
  disableColliders();
  gameObject().runtime().destroy(&gameObject());
}

// _isMoving stays set even after stopSliding(), so the slide starts once at most and its middle is
// never taken from a position halfway along. Each leg covers half the distance: with distance 1
// and speed 1 it lasts 0.5 seconds, a full cycle 2. A speed of 0 yields duration 0 instead of a
// division by zero.
void MultiplierGate::startMovement() {
  if (_isMoving) return;
  _isMoving = true;
  float half = _distance / 2.f;
  _duration = _speed != 0.f ? half / _speed : 0.f;
  _localMidTarget = transform().localPosition();
  engine::Vector3 right = transform().right();
  _localLeftTarget = _localMidTarget - right * half;
  _localRightTarget = _localMidTarget + right * half;
  if (_movementCoroutine.valid()) stopRoutine(_movementCoroutine);
  _movementCoroutine = startRoutine(C_Movement());
}

engine::Routine MultiplierGate::C_Movement() {
  if (_startDelay >= 0.f) co_await engine::waitSeconds(_startDelay);
  // The middle appears twice so that all four legs are equally long and one shared duration gives
  // a constant speed.
  const engine::Vector3 legs[] = {_localLeftTarget, _localMidTarget, _localRightTarget, _localMidTarget};
  for (;;) {
    for (const engine::Vector3& target : legs) {
      _slideTween = engine::Tween::moveLocal(transform(), target, _duration).setEase(engine::Ease::Linear);
      co_await _slideTween.waitForCompletion();
    }
  }
}

// The routine goes first, so that killing the tween cannot let it start the next leg.
void MultiplierGate::stopSliding() {
  if (_movementCoroutine.valid()) stopRoutine(_movementCoroutine);
  _movementCoroutine = {};
  _slideTween.kill();
}

void MultiplierGate::onLevelCompleted(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) {
  // The slide leg in flight stops too, not only the routine that chains the legs.
  stopSliding();
  stopAllRoutines();
  // Stopping the routines ends copies still due; the flag keeps balls that arrive later from
  // starting new ones. Subtraction does not check it.
  _disableMultiplyOperations = true;
}

void MultiplierGate::hideLabel() {
  if (engine::Text* label = _text.get()) label->gameObject().setActive(false);
}

void MultiplierGate::enableColliders() {
  for (const auto& c : _colliders)
    if (engine::Collider* collider = c.get()) collider->setEnabled(true);
}

void MultiplierGate::disableColliders() {
  for (const auto& c : _colliders)
    if (engine::Collider* collider = c.get()) collider->setEnabled(false);
}

void MultiplierGate::serialize(engine::Archive& ar) {
  ar("_configSO", _configSO);
  ar("_value", _value);
  ar("_width", _width);
  ar("_gateType", _gateType);
  ar("_opType", _opType);
  ar("_isMovable", _isMovable);
  ar("_speed", _speed);
  ar("_distance", _distance);
  ar("_startDelay", _startDelay);
  ar("_text", _text);
  ar("_uiPosition", _uiPosition);
  ar("_rectClipper", _rectClipper);
  ar("_gate", _gate);
  ar("_left", _left);
  ar("_right", _right);
}

}  // namespace VornCore
