/*
 * Runs the grenade from the end of its throw to its removal. The first explosion hands over to a
 * loop in which continueBombing picks a target and shrinks the circle, C_Jump flies the arc frame
 * by frame, and hopLanded carves and asks for the next index. The index travels through the calls
 * as a parameter, and both ways out of the loop meet in finished.
 */
#include "game/items/GrenadeItem.h"

#include "engine/routine/Wait.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "game/events/Events.h"
#include "framework/extensions/VornExtensions.h"
#include "framework/haptics/HapticManager.h"
#include "game/items/BallisticArc.h"
#include "game/items/GrenadeTargetArea.h"
#include "game/terrain/AwakeCircleClipper.h"

namespace VornCore {

void GrenadeItem::initialize(IClipArea& clipArea, ItemDelegate* delegate) {
  ThrownItem::initialize(clipArea, delegate);
  const auto& shapes = _clips.all();
  // Stays null when there are no shapes or the first is of another kind; the hops then still clip,
  // but nothing shrinks.
  _circleClipper = shapes.empty() ? nullptr : dynamic_cast<AwakeCircleClipper*>(shapes.front().get());
}

void GrenadeItem::onDisable() { stopRoutine(_jumpCoroutine); }

void GrenadeItem::firstEncounter() {
  spinAbout({-1.f, 0.f, 0.f});
  _isMovementActive = false;
  playExplosionEffect(1.5f);
  forceBuildVertices();
  clip();
  giveForceToTargetItemsByDelay(radius());
  Vorn::Event<const CamShakeData*> shake(Events::SHAKE_CAMERA, nullptr);
  Vorn::VornExtensions::dispatchEvent(this, shake);
  // Starts at 1 because entry 0 is not a hop target: three entries give hops 1 and 2, while one
  // entry or none ends the grenade here.
  continueBombing(1);
}

void GrenadeItem::continueBombing(int index) {
  auto* marker = dynamic_cast<GrenadeTargetArea*>(_targetArea.get());
  int count = marker ? int(marker->targetPoints().size()) : 0;
  engine::Transform* target = index < count ? marker->targetPoints()[std::size_t(index)].get() : nullptr;
  // Without a hop target left the grenade is done here rather than hopping nowhere.
  if (!target) {
    finished();
    return;
  }
  // Set before the hop so the landing carves at the new size; 0.25 comes off for target 1, 0.5 for
  // target 2.
  if (AwakeCircleClipper* circle = _circleClipper.get()) circle->setRadius(circle->radius - 0.25f * float(index));
  jumpCoroutine(target->position(), index, count);
}

void GrenadeItem::jumpCoroutine(engine::Vector3 targetPosition, int index, int targetCount) {
  stopRoutine(_jumpCoroutine);
  float gravity = _drawer ? _drawer->gravity() : -9.81f;
  _jumpCoroutine = startRoutine(C_Jump(transform().position(), targetPosition, 2.f, gravity, index, targetCount));
}

engine::Routine GrenadeItem::C_Jump(engine::Vector3 startPosition, engine::Vector3 targetPosition, float maxHeight,
                                    float gravity, int index, int targetCount) {
  ObliqueShotMotionData motion = BallisticArc::bringMotionData(startPosition, targetPosition, maxHeight, gravity);
  float e = 0.f;
  while (true) {
    // _speed scales the arc's clock, not its shape: at 2 the same path takes half of totalTime.
    e += engine::Time::deltaTime() * _speed;
    if (e > motion.totalTime) break;
    transform().setPosition(BallisticArc::pointAt(startPosition, motion, e));
    co_await engine::nextFrame();
  }
  hopLanded(targetPosition, index, targetCount);
}

void GrenadeItem::jumpTween(engine::Vector3 targetPosition, int index, int targetCount) {
  engine::Ref<GrenadeItem> self(this);
  engine::Tween::jump(transform(), targetPosition, 4.f, 1, 1.f).onKill([self, targetPosition, index, targetCount] {
    if (GrenadeItem* grenade = self.get()) grenade->hopLanded(targetPosition, index, targetCount, /*haptic=*/false);
  });
}

void GrenadeItem::hopLanded(engine::Vector3 targetPosition, int index, int targetCount, bool haptic) {
  // The hop ends on its target, so the carve is where the designer placed it.
  transform().setPosition(targetPosition);
  AwakeCircleClipper* circle = _circleClipper.get();
  playExplosionEffect(1.5f);
  // Once the circle has shrunk to zero or less the landing still sounds and smokes, but carves
  // nothing.
  if (!circle || circle->clipperRadius() > 0.f) {
    forceBuildVertices();
    clip();
  }
  if (haptic) Vorn::HapticManager::Feedback(Vorn::HapticFeedbackType::FeedbackMedium);
  if (index + 1 < targetCount) {
    continueBombing(index + 1);
  } else {
    finished();
  }
}

void GrenadeItem::finished() {
  // Keeps the tool and its marker from being destroyed a second time.
  if (_finished) return;
  _finished = true;
  destroy(false);
  if (TargetArea<float>* marker = _targetArea.get()) marker->destroy();
}

}  // namespace VornCore
