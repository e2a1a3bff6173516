/*
 * Turns shake events into a position tween on the camera rig and guards that rig during level part
 * transitions. Each request ends in the shakeCamera overload that takes data, which kills the old
 * tween, checks the lock and starts a new one. The resting pose links the parts: takeRestingPose
 * records it, the tween's kill callback puts it back, and the end of a transition records it
 * afresh.
 */
#include "game/camera/VornVirtualCamera.h"

#include <stdexcept>
#include <string>

#include "game/events/Events.h"
#include "framework/extensions/VornExtensions.h"
#include "framework/haptics/HapticManager.h"

using Vorn::VornExtensions;

namespace VornCore {

void VornVirtualCamera::awake() {
  // The table holds copies, so changing a data field after awake alters only the paths that read
  // _defaultData directly, not shakes requested by type.
  _shakeDict = {{ShakeType::Default, _defaultData},
                {ShakeType::Low, _lowShakeData},
                {ShakeType::Mid, _midShakeData},
                {ShakeType::High, _highShakeData}};
}

void VornVirtualCamera::onEnable() {
  VornExtensions::addListener(this, Events::SHAKE_CAMERA, &VornVirtualCamera::onShake);
  VornExtensions::addListener(this, Events::SHAKE_CAMERA_WITH_TYPE, &VornVirtualCamera::onShakeWithType);
  VornExtensions::addListener(this, Events::NEXT_LEVEL_PART_TRANSITION_ON, &VornVirtualCamera::onTransitionOn);
  VornExtensions::addListener(this, Events::NEXT_LEVEL_PART_TRANSITION_OFF, &VornVirtualCamera::onTransitionOff);
}

// Mirrors onEnable pair by pair; a listener added there needs its removal here, or the handler
// stays registered on a disabled component.
void VornVirtualCamera::onDisable() {
  VornExtensions::removeListener(this, Events::SHAKE_CAMERA, &VornVirtualCamera::onShake);
  VornExtensions::removeListener(this, Events::SHAKE_CAMERA_WITH_TYPE, &VornVirtualCamera::onShakeWithType);
  VornExtensions::removeListener(this, Events::NEXT_LEVEL_PART_TRANSITION_ON, &VornVirtualCamera::onTransitionOn);
  VornExtensions::removeListener(this, Events::NEXT_LEVEL_PART_TRANSITION_OFF, &VornVirtualCamera::onTransitionOff);
}

void VornVirtualCamera::takeRestingPose() {
  engine::VirtualCamera* rig = virtualCamera();
  // The rig's transform is what shakes; this component's own transform stands in when there is no
  // rig.
  _cachedTransform = rig ? &rig->transform() : &transform();
  _originalPosition = _cachedTransform->position();
  _originalRotation = _cachedTransform->rotation();
}

void VornVirtualCamera::restoreRestingPose() {
  if (engine::Transform* t = _cachedTransform.get()) {
    t->setPosition(_originalPosition);
    t->setRotation(_originalRotation);
  }
}

void VornVirtualCamera::killShake() { _shakeTween.kill(); }

void VornVirtualCamera::shakeCamera(const CamShakeData& data) {
  // Killing comes first because it runs the old tween's callback, which restores the pose; the new
  // shake then starts from rest, not from a displaced point. It also comes before the lock check,
  // so a refused request still ends a running shake.
  killShake();
  if (_isLocked) return;
  // Covers a request that arrives before start has recorded a pose.
  if (!_cachedTransform) takeRestingPose();
  Vorn::HapticManager::Repeat(Vorn::HapticFeedbackType::FeedbackHeavy, 3, 0.1f);
  // Strength applies to x and y alone; z stays at zero so the camera does not move in depth.
  _shakeTween = engine::Tween::shakePosition(*_cachedTransform, data.duration, {data.strength, data.strength, 0.f},
                                             data.vibrato, data.randomness, false, true, data.mode)
                    .setLink(*this)
                    .onKill([this] { restoreRestingPose(); });
}

void VornVirtualCamera::shakeCamera(ShakeType type) {
  auto found = _shakeDict.find(type);
  if (found == _shakeDict.end())
    throw std::runtime_error("[VornVirtualCamera::shakeCamera] Type: " + std::to_string(int(type)) +
                             " is not contained!");
  shakeCamera(found->second);
}

void VornVirtualCamera::debugShakeCamera() {
  // Checked here as well, so that while locked the call does nothing at all, not even the kill in
  // shakeCamera.
  if (!_isLocked) shakeCamera(_defaultData);
}

void VornVirtualCamera::debugShakeCamera(ShakeType type) {
  if (!_isLocked) shakeCamera(type);
}

void VornVirtualCamera::onShake(engine::Object*, Vorn::Event<const CamShakeData*>& e) {
  // An event without data is valid and means the default shake.
  shakeCamera(e.data() ? *e.data() : _defaultData);
}

void VornVirtualCamera::onShakeWithType(engine::Object*, Vorn::Event<ShakeType>& e) { shakeCamera(e.data()); }

void VornVirtualCamera::onTransitionOn(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) {
  // A shake still running would put the camera back where it was once the slide has moved it.
  killShake();
  _isLocked = true;
}

void VornVirtualCamera::onTransitionOff(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) {
  // The pose is read before unlocking, so the next shake returns to where the slide ended and not
  // to the previous part.
  takeRestingPose();
  _isLocked = false;
}

void VornVirtualCamera::serialize(engine::Archive& ar) {
  BaseVornVirtualCamera::serialize(ar);
  ar("_defaultData", _defaultData);
  ar("_lowShakeData", _lowShakeData);
  ar("_midShakeData", _midShakeData);
  ar("_highShakeData", _highShakeData);
}

}  // namespace VornCore
