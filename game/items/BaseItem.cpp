/*
 * Gives a usable tool its common behaviour: it switches its object on and off, plays an animation
 * while selected, reports to a delegate and pushes balls away from an explosion. awake gathers the
 * clips, scale and animator, and initialize then hands over the clip area and delegate. Using,
 * cancelling and destroying are reported to the delegate if there is one, and use also raises an
 * event. Terrain clipping is passed straight on to _clips.
 */
#include "game/items/BaseItem.h"

#include <stdexcept>

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/serial/Archive.h"
#include "game/events/Events.h"
#include "framework/extensions/VornExtensions.h"
#include "framework/haptics/HapticManager.h"
#include "framework/helpers/AppConstants.h"
#include "game/items/ExplosionEffect.h"

namespace VornCore {

void BaseItem::awake() {
  _clips.collect(gameObject());
  _originalScale = Component::transform().localScale();
  _animator = gameObject().getComponentInChildren<engine::Animator>();
}

void BaseItem::initialize(IClipArea& clipArea, ItemDelegate* delegate) {
  // A held clip area marks the item as initialized, so a second call throws before it changes
  // anything.
  if (_clipArea) throw std::logic_error("[" + name() + "::initialize] initialize method called already!");
  _clipArea = &clipArea;
  _delegate = delegate;
  _clips.initialize(clipArea);
  deactivate();
  stopAnimation();
}

void BaseItem::activate() { gameObject().setActive(true); }
void BaseItem::deactivate() { gameObject().setActive(false); }

void BaseItem::select() {
  _isSelected = true;
  startAnimation();
}

void BaseItem::unselect() {
  _isSelected = false;
  stopAnimation();
}

void BaseItem::use() {
  Vorn::HapticManager::Repeat(Vorn::HapticFeedbackType::FeedbackHeavy, 2, 0.1f);
  // The delegate runs first, so listeners of ITEM_USED see the state it left.
  if (ItemDelegate* d = _delegate.get()) d->onUseItem(*this);
  Vorn::Event<engine::Ref<IItem>> used(Events::ITEM_USED, engine::Ref<IItem>(this));
  Vorn::VornExtensions::dispatchEvent(this, used);
}

void BaseItem::cancel() {
  if (ItemDelegate* d = _delegate.get()) d->onCancelItem(*this);
}

void BaseItem::clip() { _clips.clip(name()); }

// The flag is ignored and the object is only deactivated, not freed; the delegate hears of it
// first.
void BaseItem::destroy(bool) {
  if (ItemDelegate* d = _delegate.get()) d->onDestroyItem(*this);
  deactivate();
}

void BaseItem::onDestroy() {
  // The delayed push captures this, so its tween must not outlive the item.
  _explosionTween.kill();
  _scaleTween.kill();
}

void BaseItem::playExplosionEffect(float radius) { playExplosionEffect(Component::transform().position(), radius); }

void BaseItem::playExplosionEffect(engine::Vector3 position, float radius) {
  // The qualifier picks the free function; without it this member would call itself endlessly.
  VornCore::playExplosionEffect(position, radius);
}

void BaseItem::updatePreviousPosOfClips() { _clips.updatePrevPositions(); }
void BaseItem::forceBuildVertices() { _clips.forceBuildVertices(); }
void BaseItem::changeMovementPhase(MovementPhase phase) { _clips.setMovementPhase(phase); }

void BaseItem::giveForceToTargetItemsByDelay(float expRadius) {
  // The push comes from where the explosion was, even if the tool has moved on (a hopping grenade).
  engine::Vector3 centre = Component::transform().position();
  _explosionTween = Vorn::VornExtensions::delayCall(this, _explosionImpactDelay,
                                                    [this, centre, expRadius] { pushBallsAround(centre, expRadius); });
}

void BaseItem::giveForceToTargetItems(float expRadius) {
  pushBallsAround(Component::transform().position(), expRadius);
}

void BaseItem::pushBallsAround(engine::Vector3 position, float expRadius) {
  // The push works on x and y alone, so a difference in z neither weakens nor tilts it.
  engine::Vector2 centre{position.x, position.y};
  for (engine::Collider2D* collider : engine::Physics2D::overlapCircleAll(centre, expRadius, LayerMasks::BALL)) {
    if (!collider || collider->isDestroyed()) continue;
    engine::Rigidbody2D* body = collider->attachedRigidbody();
    if (!body) continue;
    engine::Vector3 b = collider->transform().position();
    engine::Vector2 d{b.x - centre.x, b.y - centre.y};
    float distance = d.magnitude();
    // A ball at the centre gets a zero direction, which avoids dividing by zero and means no push;
    // an offset of (3, 4) gives distance 5 and direction (0.6, 0.8).
    engine::Vector2 direction = distance <= 0.00001f ? engine::Vector2{} : d / distance;
    body->addForce(direction * (_explosionForce * pushFactor(distance, expRadius)), engine::ForceMode2D::Impulse);
  }
}

void BaseItem::startAnimation() {
  engine::Animator* animator = _animator.get();
  if (!animator) return;
  animator->setEnabled(true);
  animator->play(RUN_ANIMATION, 0.f);
}

void BaseItem::stopAnimation() {
  engine::Animator* animator = _animator.get();
  if (!animator || !animator->gameObject().activeInHierarchy()) return;
  animator->play(RUN_ANIMATION, 0.f);
  // Advancing by zero time applies the pose of the animation's start before the animator is
  // disabled, so the tool comes to rest in it.
  animator->advance(0.f);
  animator->setEnabled(false);
}

// Only settings are listed; the clip area, delegate and selected state are set at run time.
void BaseItem::serialize(engine::Archive& ar) {
  ar("_itemType", _itemType);
  ar("_slotLocationOffset", _slotLocationOffset);
  ar("_selectedSlotLocationOffset", _selectedSlotLocationOffset);
  ar("_explosionForce", _explosionForce);
  ar("_explosionImpactDelay", _explosionImpactDelay);
}

}  // namespace VornCore
