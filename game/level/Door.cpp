/*
 * Counts down a door's health as balls hit it and shows the number on a label. Collision events
 * are filtered to active balls not yet counted; damage() then lowers the health and uses up the
 * ball, and at zero the door becomes Broken and the delegate is told. The padlock effect does not
 * start there: it begins with brokeChains(), which also schedules its own cleanup. Between the two
 * transition events a routine refreshes the label at the end of each frame.
 */
#include "game/level/Door.h"

#include <algorithm>
#include <string>

#include "engine/physics2d/Collider2D.h"
#include "engine/routine/Wait.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/serial/Archive.h"
#include "game/events/Events.h"
#include "framework/events/VornConstantsEvents.h"
#include "framework/extensions/VornExtensions.h"
#include "game/audio/AudioPlayer.h"
#include "game/balls/IBall.h"
#include "game/level/ScreenLabel.h"

using Vorn::VornExtensions;
namespace FrameworkEvents = Vorn::VornConstants::Events;

namespace VornCore {

void Door::onEnable() {
  VornExtensions::addListener(this, Events::NEXT_LEVEL_PART_TRANSITION_ON, &Door::onTransitionOn);
  VornExtensions::addListener(this, Events::NEXT_LEVEL_PART_TRANSITION_OFF, &Door::onTransitionOff);
  VornExtensions::addListener(this, FrameworkEvents::ON_COLLISION_ENTER_2D, &Door::onCollisionEnter2D);
}

void Door::onDisable() {
  VornExtensions::removeListener(this, Events::NEXT_LEVEL_PART_TRANSITION_ON, &Door::onTransitionOn);
  VornExtensions::removeListener(this, Events::NEXT_LEVEL_PART_TRANSITION_OFF, &Door::onTransitionOff);
  VornExtensions::removeListener(this, FrameworkEvents::ON_COLLISION_ENTER_2D, &Door::onCollisionEnter2D);
}

void Door::onDestroy() {
  stopLabelRefresh();
  // The cracked padlock left the part at the break; it must not outlive the door.
  if (_delayTween.isActive()) {
    // Killing the delayed call also drops its cleanup, so that is done directly afterwards.
    _delayTween.kill();
    removeFragments();
  }
}

void Door::initialize(DoorDelegate* delegate, int health) {
  _delegate = delegate;
  _state = DoorState::Closed;
  _health = health;
  // Forgets the balls counted so far, so their IDs can do damage again after a new setup.
  _alreadyHitBalls.clear();
  updateUI();
}

void Door::updateUI() {
  if (engine::Text* label = _countText3D.get()) label->setText(std::to_string(_health));
  placeLabel();
}

// The label is a screen label standing in for a text on the door itself, so it follows the door
// every frame: the first part's door is built before the camera frames the level.
void Door::update() {
  // A broken door has its label hidden, so there is nothing left to move.
  if (_state == DoorState::Closed) placeLabel();
}

void Door::placeLabel() {
  if (engine::Text* label = _countText3D.get()) placeLabelOver(label->transform(), transform().position());
}

void Door::increaseDoorHealth(int value) {
  _health += value;
  updateUI();
}

void Door::decreaseDoorHealth(int value) {
  _health -= value;
  // From 3 health, a hit of 2 leaves 1 and refreshes the label; a hit of 5 gives -2 and breaks the
  // door without showing that number. A door already Broken stays in this branch, so the delegate
  // hears of the break once.
  if (_health > 0 || _state == DoorState::Broken) {
    updateUI();
  } else {
    destroyed();
  }
}

void Door::destroyed() {
  // Set before the delegate is called, so a hit arriving during that call is already refused.
  _state = DoorState::Broken;
  hideLabel();
  if (DoorDelegate* delegate = _delegate.get()) delegate->onDoorDestroyed(*this);
}

void Door::hideLabel() {
  if (engine::Text* label = _countText3D.get()) label->gameObject().setActive(false);
}

void Door::onCollisionEnter2D(engine::Object*, Vorn::Event<const engine::Collision2D*>& e) {
  if (_state == DoorState::Broken) return;
  const engine::Collision2D* collision = e.data();
  if (!collision || !collision->collider) return;
  IBall* ball = collision->collider->gameObject().getComponent<IBall>();
  // A ball another contact of the same step already took out of play does not count.
  if (!ball || !ball->gameObject().activeInHierarchy()) return;
  // One ball can touch the door more than once; its ID, stored by damage(), makes it count a
  // single time.
  if (std::find(_alreadyHitBalls.begin(), _alreadyHitBalls.end(), ball->ID()) != _alreadyHitBalls.end()) return;
  damage(*ball);
}

void Door::damage(IBall& ball) {
  if (_state == DoorState::Broken) return;
  _alreadyHitBalls.push_back(ball.ID());
  AudioPlayer::PlaySFX(AudioFX::BallHitGate);
  // This may break the door, so for the final ball the delegate gets onDoorDestroyed() before
  // onDoorTookDamage().
  decreaseDoorHealth(ball.damage());
  if (DoorDelegate* delegate = _delegate.get()) delegate->onDoorTookDamage(ball);
  // Comes last because the damage value and the delegate call above still need the ball.
  ball.destroy(true);
}

void Door::brokeChains() {
  // Lowering the limit to zero leaves it to the physics engine to part the chain.
  if (engine::HingeJoint2D* chain = _brokeChainJoint.get()) chain->breakForce = 0.f;
  engine::GameObject* intact = _lockEntity.get();
  if (engine::GameObject* cracked = _lockEntityCracked.get()) {
    if (intact) {
      // The cracked lock takes over the intact one's pose before it is detached and shown, so the
      // swap happens in place.
      cracked->transform().setPosition(intact->transform().position());
      cracked->transform().setRotation(intact->transform().rotation());
    }
    cracked->transform().setParent(nullptr, true);
    cracked->setActive(true);
  }
  if (intact) intact->setActive(false);
  explosion();
  // The handle is kept so that onDestroy() can tell whether the cleanup is still due.
  _delayTween = VornExtensions::delayCall(this, _destroyDelay, [this] { removeFragments(); });
}

void Door::explosion() {
  engine::GameObject* centre = _explosionLocation.get();
  // Without a marked centre the blast starts from the door's own position.
  engine::Vector3 at = centre ? centre->transform().position() : transform().position();
  for (const auto& f : _padlockFragments) {
    engine::Rigidbody* fragment = f.get();
    if (!fragment) continue;
    // Activated before the push, since an inactive body takes no part in the simulation.
    fragment->gameObject().setActive(true);
    fragment->addExplosionForce(_explosionForce, at, _explosionRadius, _upwardsModifier, engine::ForceMode::Impulse);
  }
}

void Door::removeFragments() {
  for (const auto& f : _padlockFragments)
    if (engine::Rigidbody* fragment = f.get()) fragment->gameObject().setActive(false);
  // The cracked lock no longer has a parent, so it has to be destroyed by itself.
  if (engine::GameObject* cracked = _lockEntityCracked.get()) gameObject().runtime().destroy(cracked);
}

void Door::onTransitionOn(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) {
  // A repeated ON event would otherwise start a second routine and lose the handle needed to stop
  // the first.
  stopLabelRefresh();
  _updateCoroutine = startRoutine(C_UpdateUI());
}

void Door::onTransitionOff(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) { stopLabelRefresh(); }

engine::Routine Door::C_UpdateUI() {
  // The loop has no exit of its own; it runs until stopLabelRefresh() stops it.
  for (;;) {
    co_await engine::endOfFrame();
    updateUI();
  }
}

void Door::stopLabelRefresh() {
  if (_updateCoroutine.valid()) stopRoutine(_updateCoroutine);
  // Clearing the handle makes a further call do nothing, as when an OFF event is followed by
  // onDestroy().
  _updateCoroutine = {};
}

// Health, state and counted balls are not stored; initialize() sets them.
void Door::serialize(engine::Archive& ar) {
  ar("_countText3D", _countText3D);
  ar("_brokeChainJoint", _brokeChainJoint);
  ar("_lockEntity", _lockEntity);
  ar("_lockEntityCracked", _lockEntityCracked);
  ar("_padlockFragments", _padlockFragments);
  ar("_explosionLocation", _explosionLocation);
  ar("_explosionForce", _explosionForce);
  ar("_upwardsModifier", _upwardsModifier);
  ar("_explosionRadius", _explosionRadius);
  ar("_destroyDelay", _destroyDelay);
}

}  // namespace VornCore
