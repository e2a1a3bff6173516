/*
 * Runs a damped spring on a transform's scale as a routine that takes one step per frame. WobbleY
 * and WobbleY2D go through start(), which checks for a running wobble, starts the routine on the
 * component and stores its handle in the shared table. The routine makes its own table entry, and
 * that entry holds what Stop() needs to end the wobble and put the scale back. wobbleY() runs the
 * same spring without an entry, so Stop() cannot reach it.
 */
#include "framework/animation/JuiceBox.h"

#include <cmath>

#include "engine/routine/Wait.h"
#include "engine/time/Time.h"

namespace Vorn::Animation {

// A wobble begun through start() has a handle and is stopped directly; one whose routine the
// caller runs has none and ends through the live flag alone.
void JuiceBox::JuiceAnimationData::stop() {
  *live = false;
  if (engine::Component* component = owner.get(); component && enumerator.valid()) component->stopRoutine(enumerator);
}

void JuiceBox::JuiceAnimationData::resetStartTime() { startTime = engine::Time::time(); }

void JuiceBox::dropDestroyed() {
  std::erase_if(_activeAnimations, [](const auto& entry) {
    const engine::Object* object = engine::Object::find(entry.first);
    return !object || object->isDestroyed();
  });
}

bool JuiceBox::hasActiveAnimation(const engine::Transform& transform) {
  dropDestroyed();
  return _activeAnimations.count(transform.id()) != 0;
}

// Not a pure query: with shouldRewind it stops the running wobble, which restores the scale,
// before answering true.
bool JuiceBox::isAnimationAvailable(engine::Component& behaviour, bool shouldRewind) {
  if (!hasActiveAnimation(behaviour.transform())) return true;
  if (!shouldRewind) return false;
  Stop(behaviour);
  return true;
}

void JuiceBox::Stop(engine::Component& behaviour) {
  dropDestroyed();
  auto found = _activeAnimations.find(behaviour.transform().id());
  if (found == _activeAnimations.end()) return;
  // The entry is moved out and erased before onReset runs, so the callback finds the table already
  // free of this wobble.
  JuiceAnimationData data = std::move(found->second);
  _activeAnimations.erase(found);
  data.stop();
  if (data.onReset) data.onReset();
}

void JuiceBox::start(engine::Component& behaviour, float targetY, float springForce, float damping, bool is3D,
                     bool shouldRewind, Action onComplete) {
  if (!isAnimationAvailable(behaviour, shouldRewind)) return;
  engine::ObjectId key = behaviour.transform().id();
  engine::RoutineHandle handle = behaviour.startRoutine(
      WobbleYCoroutine(behaviour, targetY, springForce, damping, is3D, shouldRewind, std::move(onComplete)));
  // The entry is looked up again because the routine creates it and may already have finished and
  // erased it.
  if (auto found = _activeAnimations.find(key); found != _activeAnimations.end()) found->second.enumerator = handle;
}

void JuiceBox::WobbleY(engine::Component& behaviour, float targetY, float springForce, float damping,
                       bool shouldRewind, Action onComplete) {
  start(behaviour, targetY, springForce, damping, true, shouldRewind, std::move(onComplete));
}

void JuiceBox::WobbleY2D(engine::Component& behaviour, float targetY, float springForce, float damping,
                         bool shouldRewind, Action onComplete) {
  start(behaviour, targetY, springForce, damping, false, shouldRewind, std::move(onComplete));
}

engine::Routine JuiceBox::WobbleYCoroutine(engine::Component& behaviour, float targetY, float springForce,
                                           float damping, bool is3D, bool, Action onComplete) {
  engine::Ref<engine::Transform> transform(&behaviour.transform());
  engine::Vector3 initial = transform->localScale();
  engine::ObjectId key = transform->id();
  JuiceAnimationData data;
  data.owner = &behaviour;
  data.startTime = engine::Time::time();
  data.onReset = [transform, initial] {
    if (engine::Transform* t = transform.get()) t->setLocalScale(initial);
  };
  std::shared_ptr<bool> live = data.live;
  Action end = [key, live, onReset = data.onReset, onComplete = std::move(onComplete)] {
    // The live pointer identifies this wobble: a later one on the same transform may have taken
    // over the key, and its entry must stay. Erasing before onComplete lets that callback start a
    // new wobble; onReset is the closure's own copy, so it outlives the entry.
    if (auto found = _activeAnimations.find(key); found != _activeAnimations.end() && found->second.live == live)
      _activeAnimations.erase(found);
    onReset();
    if (onComplete) onComplete();
  };
  _activeAnimations[key] = std::move(data);
  co_await spring(transform, targetY, springForce, damping, is3D, live, std::move(end));
}

engine::Routine JuiceBox::wobbleY(engine::Transform& transform, float scaleMultiplier, float springForce, float damping,
                                  bool is3D, Action onComplete) {
  return spring(engine::Ref<engine::Transform>(&transform), scaleMultiplier, springForce, damping, is3D,
                std::make_shared<bool>(true), std::move(onComplete));
}

// Takes its arguments by value because the routine outlives the call that made it.
engine::Routine JuiceBox::spring(engine::Ref<engine::Transform> transform, float scaleMultiplier, float springForce,
                                 float damping, bool is3D, std::shared_ptr<bool> live, Action onComplete) {
  if (!transform) co_return;
  const engine::Vector3 initial = transform->localScale();
  const float y0 = initial.y;
  float velocity = 0.f;
  float y = y0 * scaleMultiplier;
  for (;;) {
    // With rest height 1, multiplier 0.5, and force and damping both 10, the first step gives
    // velocity 0.5 * 10 * 0.016 * 0.84 = 0.0672, height 0.5672 and width about 1.763.
    velocity = (velocity - (y - y0) * springForce * kStep) * (1.f - damping * kStep);
    y += velocity;
    engine::Transform* t = transform.get();
    // The transform may have been destroyed or the wobble stopped since the last frame; either way
    // it ends without calling onComplete.
    if (!t || !*live) co_return;
    float width = initial.x * y0 / y;
    t->setLocalScale(is3D ? engine::Vector3{width, y, initial.z * y0 / y} : engine::Vector3{width, y, 0.f});
    if (std::fabs(y0 - y) <= THRESHOLD) {
      if (onComplete) onComplete();
      co_return;
    }
    co_await engine::nextFrame();
  }
}

}  // namespace Vorn::Animation
