/*
 * Carries a tool from aiming through its throw to the end of its arc. The first controller update
 * turns on the arc drawer and the marker; release copies the drawn arc and both end points into
 * the item, then shuts the aiming helpers down. From there the physics step alone moves the tool,
 * reading the copied arc by its own clock until it hands over to landed(). The arc must be settled
 * before the scale and spin effects start, since both read it.
 */
#include "game/items/ThrownItem.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/serial/Archive.h"
#include "engine/time/Time.h"
#include "game/audio/AudioPlayer.h"
#include "game/items/BallisticArc.h"
#include "game/terrain/AwakeCircleClipper.h"

namespace VornCore {

void ThrownItem::awake() {
  BaseItem::awake();
  if (!_targetAreaPrefab) return;
  if (engine::GameObject* marker = engine::instantiate(_targetAreaPrefab, &transform()))
    _targetArea = marker->getComponent<TargetArea<float>>();
}

float ThrownItem::radius() const {
  AwakeCircleClipper* circle = _clipper.get();
  return circle ? circle->radius : 0.f;
}

void ThrownItem::initialize(IClipArea& clipArea, ItemDelegate* delegate) {
  BaseItem::initialize(clipArea, delegate);
  TargetArea<float>* marker = _targetArea.get();
  // The marker takes a diameter, so a circle of radius 1.5 gives it 3; without a clipper it gets
  // 0.
  if (marker) marker->initialize(2.f * radius());
  // The controller and the drawer both work on the marker, so without one neither is initialised.
  if (MarkerItemController* controller = _controller.get(); controller && marker)
    controller->initialize(*marker, clipArea.width(), clipArea.height());
  if (ArcItemDrawer* drawer = _drawer.get(); drawer && marker)
    drawer->initialize(clipArea, _startPoint.get(), marker->transform());
  if (engine::Rigidbody* body = _rb.get()) body->setMaxAngularVelocity(_maxAngularSpeed);
}

void ThrownItem::select() {
  BaseItem::select();
  if (MarkerItemController* controller = _controller.get()) controller->activate();
}

void ThrownItem::unselect() {
  BaseItem::unselect();
  if (MarkerItemController* controller = _controller.get()) controller->deactivate();
  if (ArcItemDrawer* drawer = _drawer.get()) drawer->deactivate();
}

void ThrownItem::updateFromController() {
  ArcItemDrawer* drawer = _drawer.get();
  // An active drawer means aiming has already begun, so the marker is shown on the first update
  // only and not at selection.
  if (!drawer || drawer->isActivated()) return;
  drawer->activate();
  if (TargetArea<float>* marker = _targetArea.get()) marker->show();
}

void ThrownItem::cancel() {
  BaseItem::cancel();
  if (TargetArea<float>* marker = _targetArea.get()) marker->resetData();
  if (ArcItemDrawer* drawer = _drawer.get()) drawer->deactivate();
}

void ThrownItem::use() {
  // A thrown tool is thrown once: a second release would throw it again from mid-air.
  if (_isExecuted) return;
  _isExecuted = true;
  _et = 0.f;
  _isMovementActive = true;
  _startPointPosition = _startPoint ? _startPoint->position() : transform().position();
  TargetArea<float>* marker = _targetArea.get();
  // The marker's world position is read while it still marks the aim; with no marker the target is
  // the launch point itself.
  _targetPosition = marker ? marker->transform().position() : _startPointPosition;
  ArcItemDrawer* drawer = _drawer.get();
  if (drawer) {
    _distanceOfPath = drawer->currentDistance();
    _motionData = drawer->motionData();
  }
  // Without a drawn arc (no drawer, or no frame drawn yet) the tool flies the default one.
  if (_motionData.totalTime <= 0.f)
    _motionData = BallisticArc::bringMotionData(_startPointPosition, _targetPosition, 5.f, -9.81f);
  AudioPlayer::PlaySFX(AudioFX::Jump);
  throwScaleAnimation();
  // The marker is a child of the tool and would travel along with it, so it is detached before the
  // first physics step moves the tool.
  if (marker) marker->unparent();
  if (drawer) drawer->deactivate();
  if (MarkerItemController* controller = _controller.get()) controller->deactivate();
  BaseItem::use();
}

void ThrownItem::throwScaleAnimation() {
  spin();
  _scaleSequence.kill();
  // Each half takes a quarter of the arc time, so an arc of 2 swells for 0.5 and shrinks for 0.5.
  float half = _motionData.totalTime * 0.25f;
  _scaleSequence = engine::Tween::sequence();
  _scaleSequence.append(engine::Tween::scale(transform(), 1.5f, half)).append(engine::Tween::scale(transform(), 1.f, half));
  _scaleSequence.setLink(gameObject());
}

void ThrownItem::spinAbout(engine::Vector3 axis) {
  engine::Rigidbody* body = _rb.get();
  if (!body) return;
  body->setMaxAngularVelocity(_maxAngularSpeed);
  engine::Vector3 d = _motionData.direction;
  // The double cross product keeps the part of the axis at right angles to the flight direction,
  // scaled by that direction's squared length. With d (1, 0, 0) and axis (1, 1, 0) it gives (0, 1,
  // 0); an axis parallel to d gives no torque.
  body->addTorque(engine::Vector3::cross(engine::Vector3::cross(d, axis), d) * _torqueStrength, _forceMode);
}

void ThrownItem::fixedUpdate() {
  if (!_isMovementActive) return;
  // With a step of 0.02 and _speed 10 the clock gains 0.2 per step, so an arc of 0.9 is placed at
  // 0.2 to 0.8 and lands on the fifth step.
  _et += engine::Time::fixedDeltaTime() * _speed;
  if (_et <= _motionData.totalTime) {
    updatePosition(_et);
  } else {
    // The movement flag stays set here, so landed() is called again on each later step until an
    // override clears it or the tool is gone.
    landed();
  }
}

void ThrownItem::updatePosition(float elapsedTime) {
  transform().setPosition(BallisticArc::pointAt(_startPointPosition, _motionData, elapsedTime));
}

void ThrownItem::onDestroy() {
  BaseItem::onDestroy();
  // Stops the sequence from scaling a transform that is going away.
  _scaleSequence.kill();
}

// Changes the body only; the next spinAbout sets the cap back to _maxAngularSpeed.
void ThrownItem::OnMaxAngularSpeed(float value) {
  if (engine::Rigidbody* body = _rb.get()) body->setMaxAngularVelocity(value);
}

// The marker itself is not stored, because awake builds it from _targetAreaPrefab.
void ThrownItem::serialize(engine::Archive& ar) {
  BaseItem::serialize(ar);
  ar("_speed", _speed);
  ar("_torqueStrength", _torqueStrength);
  ar("_forceMode", _forceMode);
  ar("_maxAngularSpeed", _maxAngularSpeed);
  ar("_targetAreaPrefab", _targetAreaPrefab);
  ar("_startPoint", _startPoint);
  ar("_rb", _rb);
  ar("_controller", _controller);
  ar("_drawer", _drawer);
  ar("_clipper", _clipper);
}

}  // namespace VornCore
