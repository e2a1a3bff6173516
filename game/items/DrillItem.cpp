/*
 * Runs a drill from aiming to its end. awake() makes the marker, initialize() wires controller and
 * drawer to it, and use() shuts the aiming down and starts the flight that fixedUpdate() advances.
 * Arrival and the top border both end in finish(), with _isExecuted and _finished keeping use and
 * ending to one time each.
 */
#include "game/items/DrillItem.h"

#include "engine/physics3d/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/serial/Archive.h"
#include "engine/time/Time.h"
#include "game/audio/AudioPlayer.h"
#include "game/items/DrillItemDrawer.h"
#include "game/items/ExplosionEffect.h"
#include "game/terrain/AwakeCircleClipper.h"
#include "game/terrain/Border.h"

namespace VornCore {

bool isTopBorder(const engine::Collider& other, int edgeLayerMask) {
  // The layer number becomes a bit: layer 3 gives 8, which a mask of 12 contains. Colliders on
  // other layers are turned away before the component lookup.
  if (((1 << other.gameObject().layer()) & edgeLayerMask) == 0) return false;
  const Border* border = other.getComponent<Border>();
  return border && border->type() == BorderType::Top;
}

void DrillItem::awake() {
  BaseItem::awake();
  if (!_targetAreaPrefab) return;
  if (engine::GameObject* marker = engine::instantiate(_targetAreaPrefab, &transform()))
    _targetArea = marker->getComponent<TargetArea<float>>();
}

void DrillItem::initialize(IClipArea& clipArea, ItemDelegate* delegate) {
  BaseItem::initialize(clipArea, delegate);
  if (TargetArea<float>* marker = _targetArea.get()) marker->initialize(_targetAreaSize);
  initializeParts(clipArea);
}

void DrillItem::initializeParts(IClipArea& clipArea) {
  TargetArea<float>* marker = _targetArea.get();
  if (!marker) return;
  if (DrillItemController* controller = _controller.get())
    controller->initialize(*marker, _itemModel.get(), clipArea.width(), clipArea.height());
  // A drawer of another type is skipped. DoubleDrillItemDrawer does not derive from
  // DrillItemDrawer, so the double drill has to wire its own in its override.
  if (auto* drawer = dynamic_cast<DrillItemDrawer*>(_drawer.get()))
    drawer->initialize(clipArea, marker->transform(), _itemModel.get());
}

// Covers a drill disabled in mid-flight, when finish() has not run to silence the digging.
void DrillItem::onDisable() { AudioPlayer::StopSFX(AudioFX::Digging1); }

void DrillItem::select() {
  BaseItem::select();
  if (DrillItemController* controller = _controller.get()) controller->activate();
}

void DrillItem::unselect() {
  BaseItem::unselect();
  if (DrillItemController* controller = _controller.get()) controller->deactivate();
  if (BaseDrawer* drawer = _drawer.get()) drawer->deactivate();
}

void DrillItem::updateFromController() {
  BaseDrawer* drawer = _drawer.get();
  // An active drawer means the marker is already shown, so repeated controller updates do nothing
  // until the drawer is deactivated.
  if (!drawer || drawer->isActivated()) return;
  drawer->activate();
  if (TargetArea<float>* marker = _targetArea.get()) marker->show();
}

void DrillItem::use() {
  if (_isExecuted) return;
  TargetArea<float>* marker = _targetArea.get();
  engine::Vector3 aimed = marker ? marker->transform().position() : transform().position();
  // The marker was made under the drill's transform; detached, it stays at the aimed point instead
  // of travelling along.
  if (marker) marker->unparent();
  if (BaseDrawer* drawer = _drawer.get()) drawer->deactivate();
  if (DrillItemController* controller = _controller.get()) controller->deactivate();
  BaseItem::use();
  // From here on a second use() returns at once and the top border can end the drill.
  _isExecuted = true;
  _flight.begin(transform(), aimed, _sizeCollider.get(), _clips, _diggingVFX.get());
}

void DrillItem::cancel() {
  BaseItem::cancel();
  transform().setRotation(engine::Quaternion::identity());
  if (engine::Transform* model = _itemModel.get()) model->setRotation(engine::Quaternion::identity());
  if (TargetArea<float>* marker = _targetArea.get()) marker->resetData();
  if (BaseDrawer* drawer = _drawer.get()) drawer->deactivate();
}

void DrillItem::fixedUpdate() {
  if (!_flight.active()) return;
  if (_flight.step(transform(), _speed, engine::Time::fixedDeltaTime(), _clips, name())) onArrived();
}

void DrillItem::onArrived() {
  // The hole comes before finish(), which hides the drill.
  blowUp(_blowUpClipper.get(), 1.f);
  finish();
}

void DrillItem::finish() {
  if (_finished) return;
  // Set before the teardown, so a border contact during it or after it cannot end the drill twice.
  _finished = true;
  _flight.end(_clips, _diggingVFX.get());
  destroy(false);
  // use() detached the marker, so it has to be destroyed separately.
  if (TargetArea<float>* marker = _targetArea.get()) marker->destroy();
}

void DrillItem::onTriggerEnter(engine::Collider& other) {
  // While the drill is still being aimed, touching the top border has no effect.
  if (!_isExecuted || _finished || !isTopBorder(other, _edgeLayerMask)) return;
  finish();
}

void DrillItem::serialize(engine::Archive& ar) {
  BaseItem::serialize(ar);
  ar("_speed", _speed);
  ar("_targetAreaSize", _targetAreaSize);
  ar("_sizeCollider", _sizeCollider);
  ar("_edgeLayerMask", _edgeLayerMask);
  ar("_targetAreaPrefab", _targetAreaPrefab);
  ar("_controller", _controller);
  ar("_drawer", _drawer);
  ar("_blowUpClipper", _blowUpClipper);
  ar("_itemModel", _itemModel);
  ar("_diggingVFX", _diggingVFX);
}

}  // namespace VornCore
