/*
 * Provides the spin and the ball removal that concrete obstacles build on. awake() caches the
 * object's own transform, which fixedUpdate() turns while rotation is active; a subclass may point
 * the cache at another transform. Ball contacts are handled only after listenForBalls(true), which
 * subclasses call on enable and undo on disable.
 */
#include "game/obstacles/Obstacle.h"

#include "engine/core/Quaternion.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/serial/Archive.h"
#include "engine/time/Time.h"
#include "framework/events/VornConstantsEvents.h"
#include "framework/extensions/VornExtensions.h"
#include "game/audio/AudioPlayer.h"
#include "game/balls/IBall.h"

using Vorn::VornExtensions;
namespace FrameworkEvents = Vorn::VornConstants::Events;

namespace VornCore {

void Obstacle::awake() { _cachedTransform = &transform(); }

void Obstacle::destroy() { gameObject().runtime().destroy(&gameObject()); }

void Obstacle::fixedUpdate() {
  if (!_isRotationActive) return;
  engine::Transform* t = _cachedTransform.get();
  if (!t) return;
  // The angle scales with the physics step: speed 45 and a step of 0.02 give 0.9, which the
  // default factor puts on z alone. Multiplying on the right turns about the object's own axes.
  t->setLocalRotation(t->localRotation() * engine::Quaternion::euler(factor * (_rotateSpeed * engine::Time::fixedDeltaTime())));
}

void Obstacle::listenForBalls(bool listen) {
  if (listen) {
    VornExtensions::addListener(this, FrameworkEvents::ON_COLLISION_ENTER_2D, &Obstacle::onCollisionEnter2D);
  } else {
    VornExtensions::removeListener(this, FrameworkEvents::ON_COLLISION_ENTER_2D, &Obstacle::onCollisionEnter2D);
  }
}

void Obstacle::onCollisionEnter2D(engine::Object*, Vorn::Event<const engine::Collision2D*>& e) {
  const engine::Collision2D* collision = e.data();
  // Contacts without a collider, and below those whose object carries no IBall, are ignored
  // silently.
  if (!collision || !collision->collider) return;
  IBall* ball = collision->collider->gameObject().getComponent<IBall>();
  // A ball an earlier contact of this step already removed makes no second sound.
  if (!ball || !ball->gameObject().activeInHierarchy()) return;
  AudioPlayer::PlaySFX(AudioFX::Obstacle);
  ball->destroy(true);
}

void Obstacle::serialize(engine::Archive& ar) {
  ar("_isRotationActive", _isRotationActive);
  ar("factor", factor);
  ar("_rotateSpeed", _rotateSpeed);
}

}  // namespace VornCore
