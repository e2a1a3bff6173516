/*
 * Adds a fork to the drill: when the main run arrives, it blows a hole and launches up to two
 * children from the marker toward its left and right little areas. The same marker feeds the
 * controller and the drawer, so the children dig toward the ends used in the aim. Without a
 * DoubleTargetArea as marker, neither the wiring nor the launch takes place.
 */
#include "game/items/DoubleDrillItem.h"

#include "engine/scene/GameObject.h"
#include "engine/serial/Archive.h"
#include "engine/services/Log.h"
#include "game/items/DoubleDrillItemDrawer.h"
#include "game/items/DoubleTargetArea.h"
#include "game/items/ExplosionEffect.h"
#include "game/items/ItemMath.h"
#include "game/terrain/AwakeCircleClipper.h"

namespace VornCore {

void DoubleDrillItem::initializeParts(IClipArea& clipArea) {
  auto* marker = dynamic_cast<DoubleTargetArea*>(_targetArea.get());
  if (!marker) return;
  if (DrillItemController* controller = _controller.get())
    controller->initialize(*marker, _itemModel.get(), clipArea.width(), clipArea.height());
  if (auto* drawer = dynamic_cast<DoubleDrillItemDrawer*>(_drawer.get()))
    drawer->initialize(clipArea, marker->transform(), marker->leftLittleArea(), marker->rightLittleArea(),
                       _itemModel.get());
}

void DoubleDrillItem::use() {
  // DrillItem::use is reached only before execution, so a repeated call leaves no log line either.
  if (_isExecuted) return;
  engine::Log::info("[DoubleDrillItem::use]");
  DrillItem::use();
}

void DoubleDrillItem::cancel() {
  engine::Log::info("[DoubleDrillItem::cancel]");
  DrillItem::cancel();
}

void DoubleDrillItem::onArrived() {
  blowUp(_blowUpClipper.get(), 1.f);
  // Launched before finish, while the marker still supplies the start point and both ends.
  activateChildDrills();
  finish();
}

void DoubleDrillItem::activateChildDrills() {
  auto* marker = dynamic_cast<DoubleTargetArea*>(_targetArea.get());
  IClipArea* area = _clipArea.get();
  if (!marker || !area) return;
  engine::Vector3 m = marker->transform().position();
  engine::Transform* ends[] = {marker->leftLittleArea(), marker->rightLittleArea()};
  engine::Transform* parent = transform().parent() ? transform().parent()->parent() : nullptr;
  // Children pair with the ends by index, 0 left and 1 right; a third entry is ignored, and a
  // missing child or end skips only its own side.
  for (std::size_t i = 0; i < _childItems.size() && i < 2; ++i) {
    DoubleDrillChildItem* child = _childItems[i].get();
    if (!child || !ends[i]) continue;
    engine::Vector3 target = ends[i]->position();
    engine::Vector3 dir = ItemMath::direction(m, target);
    // The child gathers its clip shapes in awake, so it is made active before initialize gives
    // them the terrain.
    child->gameObject().setActive(true);
    child->transform().setParent(parent, true);
    child->transform().setPosition(m);
    ItemMath::setUp(child->transform(), dir);
    child->initialize(*area, target, dir);
    if (!child->isExecuted()) child->startDigging();
  }
}

void DoubleDrillItem::serialize(engine::Archive& ar) {
  DrillItem::serialize(ar);
  ar("_angle", _angle);
  ar("_childDistance", _childDistance);
  ar("_childItems", _childItems);
}

}  // namespace VornCore
