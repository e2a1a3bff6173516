/*
 * Carries a ball from its spawn out of the pool to its return. After initialize has set the
 * delegate and inherited gates, trigger contacts look for a multiplier gate, record it on the ball
 * and ask it to run its operation. destroy tells the delegate before pooling the ball, whereas
 * destroyFromManager pools it without that call, for a manager that clears its own list. The clock
 * limiting duplication feedback is static, so all balls share it.
 */
#include "game/balls/Ball.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/physics2d/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/serial/Archive.h"
#include "engine/time/Time.h"
#include "framework/haptics/HapticManager.h"
#include "framework/helpers/AppConstants.h"
#include "framework/pooling/ObjectPooler.h"
#include "game/audio/AudioPlayer.h"
#include "game/level/IMultiplierGate.h"
#include "game/level/MultiplierGate.h"

namespace VornCore {

void Ball::initialize(BallDelegate* delegate, bool duplicated,
                      const std::vector<engine::Ref<MultiplierGate>>& ancestorsInteractedGates) {
  _delegate = delegate;
  _duplicated = duplicated;
  // Appends to the list, relying on OnDestroyFromPool having emptied it at the end of the ball's
  // previous use.
  for (const auto& gate : ancestorsInteractedGates) _interactedMultiplierGates.push_back(gate);
}

void Ball::enterMultiplierGate(MultiplierGate& gate) {
  // Entering twice is a caller's error, so callers test hasInteractedWithGate first, as
  // onTriggerEnter2D does.
  if (hasInteractedWithGate(gate))
    throw std::logic_error("[" + name() + "::enterMultiplierGate] already interacted with Multiplier Gate: " +
                           gate.gameObject().name());
  // Drops handles whose gate is gone, so the list holds no leftovers when it is copied to
  // duplicates.
  std::erase_if(_interactedMultiplierGates, [](const engine::Ref<MultiplierGate>& g) { return !g; });
  _interactedMultiplierGates.emplace_back(&gate);
}

bool Ball::hasInteractedWithGate(const MultiplierGate& gate) const {
  return std::any_of(_interactedMultiplierGates.begin(), _interactedMultiplierGates.end(),
                     [&](const engine::Ref<MultiplierGate>& g) { return g.id() == gate.id(); });
}

void Ball::destroy(bool useVisualEffect) {
  // Only a ball in play leaves it; one already handed back must not be counted or pooled again.
  if (isDestroyed() || !gameObject().activeInHierarchy()) return;
  if (useVisualEffect) playDestroyEffect();
  // The delegate hears of it before the ball is pooled, so BallManager unlists a ball that is
  // still active.
  if (BallDelegate* delegate = _delegate.get()) delegate->onDestroy(*this);
  ObjectPooler::Destroy(&gameObject());
}

void Ball::destroyFromManager() {
  // Tests the ball's own flag, unlike destroy: a ball under an inactive parent is still handed
  // back here.
  if (isDestroyed() || !gameObject().activeSelf()) return;
  ObjectPooler::Destroy(&gameObject());
}

void Ball::playDestroyEffect() { playSplat(transform().position()); }

void Ball::playSplat(engine::Vector3 position) {
  if (engine::ParticleSystem* effect = ObjectPooler::Spawn<engine::ParticleSystem>(VFX::Splat, position))
    effect->play();
}

Ball* Ball::Duplicate(const engine::Ref<engine::Template>&) {
  // Only the feedback is limited. Ten copies made in one frame ask the pool for ten balls but play
  // one sound.
  if (isHapticAvailable()) {
    AudioPlayer::PlaySFX(AudioFX::BallDuplicate);
    Vorn::HapticManager::Feedback(Vorn::HapticFeedbackType::FeedbackSelection);
  }
  return ObjectPooler::Spawn<Ball>(Entity::Ball, engine::Vector3::zero());
}

bool Ball::isHapticAvailable() {
  float now = engine::Time::time();
  // A clock behind the last feedback belongs to a new run.
  if (now < _elapsedTime) _elapsedTime = -std::numeric_limits<float>::infinity();
  // After feedback at 2.00 s, a call at 2.05 s fails and leaves the clock alone, and one at 2.12 s
  // passes and restarts it. The initial minus infinity lets the first call through.
  if (now - _elapsedTime < _HapticThreshold) return false;
  _elapsedTime = now;
  return true;
}

void Ball::disableRigidbody() {
  if (engine::Rigidbody2D* body = _rb.get()) {
    body->setSimulated(false);
    body->sleep();
  }
}

void Ball::enableRigidbody() {
  if (engine::Rigidbody2D* body = _rb.get()) {
    body->setSimulated(true);
    body->wakeUp();
  }
}

void Ball::OnSpawn() {
  if (engine::Rigidbody2D* body = _rb.get()) {
    if (!body->isAwake()) body->wakeUp();
    // A ball frozen by disableRigidbody can go to the pool in that state, and OnDestroyFromPool
    // only puts the body to sleep, so simulation is switched back on here.
    body->setSimulated(true);
  }
}

void Ball::OnDestroyFromPool() {
  if (engine::Rigidbody2D* body = _rb.get())
    if (!body->isSleeping()) body->sleep();
  // Without this the ball's next use would ignore gates entered in its last one.
  _interactedMultiplierGates.clear();
}

bool Ball::isMoving() const {
  engine::Rigidbody2D* body = _rb.get();
  if (!body) return false;
  // Each axis is tested on its own and must exceed its limit: with the fallback of 1, a velocity
  // of (0.5, -1.2) counts as moving and (1, 1) does not.
  engine::Vector2 threshold = _configSO ? _configSO->ballVelocityThreshold : engine::Vector2{1.f, 1.f};
  engine::Vector2 v = body->velocity();
  return std::fabs(v.x) > threshold.x || std::fabs(v.y) > threshold.y;
}

void Ball::setName(std::string name) { gameObject().setName(std::move(name)); }

void Ball::onTriggerEnter2D(engine::Collider2D& other) {
  // The collider may sit on a child of the gate, so the search goes up through the parents.
  // Finding nothing, or another kind of IMultiplierGate, gives null and the contact is ignored.
  auto* gate = dynamic_cast<MultiplierGate*>(other.gameObject().getComponentInParent<IMultiplierGate>());
  if (!gate || hasInteractedWithGate(*gate)) return;
  // Recorded before the operation runs, so one gate never processes a ball twice.
  enterMultiplierGate(*gate);
  gate->requestExecuteOp(*this);
}

void Ball::serialize(engine::Archive& ar) {
  ar("_configSO", _configSO);
  ar("_rb", _rb);
  ar("_damage", _damage);
}

}  // namespace VornCore
