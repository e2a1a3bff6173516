/*
 * Passes the level part's calls down to the door and the item platform, and the door's notices up
 * to the gate's delegate. initialize has to come first: it makes this gate the door's delegate and
 * stores the one that hears of hits and of the break. A missing door, platform or delegate is
 * passed over without a message.
 */
#include "game/level/Gate.h"

#include "engine/scene/SceneRuntime.h"
#include "engine/serial/Archive.h"
#include "game/data/LevelPartData.h"
#include "game/items/ItemPlatform.h"
#include "game/level/Door.h"

namespace VornCore {

void Gate::initialize(GateDelegate* gateDelegate, const LevelPartData& levelPartData, IClipArea& clipArea) {
  _gateDelegate = gateDelegate;
  _clipArea = &clipArea;
  if (Door* door = _door.get()) door->initialize(this, levelPartData.doorHealth);
  if (ItemPlatform* platform = _itemPlatform.get()) platform->initialize(levelPartData.itemsSO, clipArea, this);
}

void Gate::preTransitionPreparations() {
  if (ItemPlatform* platform = _itemPlatform.get()) platform->hideItems();
  if (Door* door = _door.get()) door->brokeChains();
}

void Gate::onTransitionPreparations() {
  if (Door* door = _door.get()) door->hideLabel();
}

void Gate::destroy() { gameObject().runtime().destroy(&gameObject()); }

void Gate::onDoorTookDamage(IBall&) {
  if (GateDelegate* delegate = _gateDelegate.get()) delegate->onTookDamage(*this, health());
}

void Gate::onDoorDestroyed(Door&) {
  if (GateDelegate* delegate = _gateDelegate.get()) delegate->onGateDestroyed(*this);
}

int Gate::health() const {
  Door* door = _door.get();
  // Without a door the result is 0, the same as for a door with no health left.
  return door ? door->health() : 0;
}

void Gate::serialize(engine::Archive& ar) {
  ar("_door", _door);
  ar("_itemPlatform", _itemPlatform);
}

}  // namespace VornCore
