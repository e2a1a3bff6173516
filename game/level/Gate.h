#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/level/DoorDelegate.h"
#include "game/items/ItemPlatformDelegate.h"
#include "game/level/GateDelegate.h"
#include "game/terrain/IClipArea.h"

namespace VornCore {

class Door;
class ItemPlatform;
struct LevelPartData;

// The bottom of a level part: its door and the platform that offers the part's tools. It passes
// the door's notices on to the part.
class Gate : public engine::Component, public DoorDelegate, public ItemPlatformDelegate {
 public:
  void initialize(GateDelegate* gateDelegate, const LevelPartData& levelPartData, IClipArea& clipArea);
  void preTransitionPreparations();
  void onTransitionPreparations();
  void destroy();

  void onDoorTookDamage(IBall& ball) override;
  void onDoorDestroyed(Door& door) override;

  int health() const;
  Door* door() const { return _door.get(); }
  ItemPlatform* itemPlatform() const { return _itemPlatform.get(); }

  void serialize(engine::Archive& ar) override;

 private:
  engine::Ref<Door> _door;
  engine::Ref<ItemPlatform> _itemPlatform;
  engine::Ref<GateDelegate> _gateDelegate;
  engine::Ref<IClipArea> _clipArea;
};

}  // namespace VornCore
