/*
 * Runs a drill from aiming to removal. While it is aimed, the controller turns it and the drawer
 * previews the path. On release, use() takes the drawer's hit points as the fixed route, and each
 * physics step then moves the drill toward _targetPoint and clips the ground, taking the next
 * point on arrival. The last point or contact with the top border leads to finish(), which
 * destroys the item.
 */
#include "game/items/PogoDrillItem.h"

#include "engine/serial/Archive.h"
#include "engine/time/Time.h"
#include "game/audio/AudioPlayer.h"
#include "game/items/DrillFlight.h"
#include "game/items/DrillItem.h"
#include "game/items/ItemMath.h"
#include "game/items/PogoDrillItemController.h"
#include "game/items/PogoDrillItemDrawer.h"

namespace VornCore {

void PogoDrillItem::awake() {
  BaseItem::awake();
  _pathPoints.clear();
  _pathPointIndex = 0;
}

void PogoDrillItem::initialize(IClipArea& clipArea, ItemDelegate* delegate) {
  BaseItem::initialize(clipArea, delegate);
  if (PogoDrillItemController* controller = _controller.get()) controller->initialize();
  if (PogoDrillItemDrawer* drawer = _drawer.get()) {
    // Gives the drawer's rays the same layers that onTriggerEnter() uses for its top border test.
    drawer->setEdgeLayerMask(_edgeLayerMask);
    drawer->initialize(clipArea);
  }
}

// An exit at the top border does not pass through stopDigging(), so the sound has to be stopped
// here as well.
void PogoDrillItem::onDisable() { AudioPlayer::StopSFX(AudioFX::Digging1); }

void PogoDrillItem::select() {
  BaseItem::select();
  if (PogoDrillItemController* controller = _controller.get()) controller->activate();
}

void PogoDrillItem::unselect() {
  BaseItem::unselect();
  if (PogoDrillItemController* controller = _controller.get()) controller->deactivate();
  if (PogoDrillItemDrawer* drawer = _drawer.get()) drawer->deactivate();
}

void PogoDrillItem::updateFromController() {
  PogoDrillItemDrawer* drawer = _drawer.get();
  if (drawer && !drawer->isActivated()) drawer->activate();
}

void PogoDrillItem::use() {
  if (_isExecuted) return;
  PogoDrillItemDrawer* drawer = _drawer.get();
  // Casts the path again at release, so the route fits the final facing and not that of the last
  // drawn frame.
  if (drawer) drawer->collectTargetPoints();
  // Nothing to dig toward: the release is a cancel, the drill stays selected.
  if (!drawer || drawer->raycastHitPoints().empty()) {
    cancel();
    if (PogoDrillItemController* controller = _controller.get()) controller->resetData();
    return;
  }
  // This length dates from the last drawn preview; collecting the points does not update it.
  _distanceOfPath = drawer->currentDistance();
  drawer->deactivate();
  if (PogoDrillItemController* controller = _controller.get()) controller->deactivate();
  BaseItem::use();
  startDigging();
}

void PogoDrillItem::cancel() {
  BaseItem::cancel();
  // The controller's stored angle must return to zero along with this, or the next drag would
  // start from the old tilt.
  transform().setRotation(engine::Quaternion::identity());
  if (PogoDrillItemDrawer* drawer = _drawer.get()) drawer->deactivate();
}

void PogoDrillItem::startDigging() {
  _isExecuted = true;
  _isMovementActive = true;
  PogoDrillItemDrawer* drawer = _drawer.get();
  // A copy, so a later raycast by the drawer cannot change the route being dug. use() has already
  // turned away an empty list, so index 0 exists.
  _pathPoints = drawer->raycastHitPoints();
  _direction = drawer->direction();
  _pathPointIndex = 0;
  _targetPoint = _pathPoints[0];
  changeMovementPhase(MovementPhase::Moved);
  AudioPlayer::StopSFX(AudioFX::Digging1);
  AudioPlayer::PlaySFX(AudioFX::Digging1);
  if (engine::ParticleSystem* vfx = _diggingVFX.get()) vfx->play();
}

void PogoDrillItem::fixedUpdate() {
  if (_isMovementActive) digging();
}

void PogoDrillItem::digging() {
  // The old clip positions must be stored before the move, and the vertices rebuilt after it and
  // before clip(). With _speed 10 and a step of 0.02 s the drill advances 0.2 units per call.
  updatePreviousPosOfClips();
  transform().setPosition(
      ItemMath::moveTowards(transform().position(), _targetPoint, engine::Time::fixedDeltaTime() * _speed));
  forceBuildVertices();
  clip();
  if (!DrillFlight::hasArrivedTheTargetPosition(transform().position(), _targetPoint)) return;
  ++_pathPointIndex;
  if (_pathPointIndex >= int(_pathPoints.size())) {
    stopDigging();
    return;
  }
  // Arrival allows a tolerance; snapping to the exact corner keeps that error out of the next leg.
  engine::Vector3 corner = _targetPoint;
  transform().setPosition(corner);
  _targetPoint = _pathPoints[std::size_t(_pathPointIndex)];
  _direction = ItemMath::planarDirection(corner, _targetPoint);
  ItemMath::setUp(transform(), _direction);
  // The drill must already have its new facing here, so that the clip at rest is cut for the leg
  // to come.
  changeMovementPhase(MovementPhase::Began);
  clip();
  changeMovementPhase(MovementPhase::Moved);
}

void PogoDrillItem::stopDigging() {
  if (engine::ParticleSystem* vfx = _diggingVFX.get()) vfx->stop();
  _isMovementActive = false;
  AudioPlayer::StopSFX(AudioFX::Digging1);
  changeMovementPhase(MovementPhase::Began);
  finish();
}

void PogoDrillItem::finish() {
  // The path's end and the top border can both lead here; the flag lets only the first destroy the
  // item.
  if (_finished) return;
  _finished = true;
  destroy(false);
}

void PogoDrillItem::onTriggerEnter(engine::Collider& other) {
  if (!_isExecuted || _finished || !isTopBorder(other, _edgeLayerMask)) return;
  _isMovementActive = false;
  finish();
}

void PogoDrillItem::serialize(engine::Archive& ar) {
  BaseItem::serialize(ar);
  ar("_speed", _speed);
  ar("_edgeLayerMask", _edgeLayerMask);
  ar("_controller", _controller);
  ar("_drawer", _drawer);
  ar("_diggingVFX", _diggingVFX);
}

}  // namespace VornCore
