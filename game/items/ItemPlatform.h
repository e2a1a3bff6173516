#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "framework/events/Event.h"
#include "framework/events/EventPayloads.h"
#include "game/items/IItem.h"
#include "game/items/IItemSlot.h"
#include "game/items/ItemDelegate.h"
#include "game/items/ItemPlatformDelegate.h"
#include "game/terrain/IClipArea.h"

namespace VornCore {

class BaseItem;
class ItemBox;
class ItemSO;
class ItemSlot;
class Platform;

// Supplies a level part's tools in order: one in the selected slot (the one the player aims),
// the next ones in the ordinary slots, the rest in the chest. A use shifts the slots toward the
// selected one and refills the last from the chest. Events, all with the platform as data:
//   "LAST_ITEM_LEFT"        after a use leaves exactly one tool;
//   "ITEM_SLOTS_ARE_EMPTY"  after a use leaves at most one tool;
//   "ALL_ITEMS_USED"        once, at the first end of any tool after the last one was used.
// "SWITCH_ITEM_UI_CLICKED" swaps the selected tool with slot 0, only when both hold a tool and
// no shift or switch is running.
class ItemPlatform : public engine::Component, public ItemDelegate {
 public:
  // Called by the gate when its part activates: builds slots and tools, selects the first.
  void initialize(const std::vector<engine::Ref<ItemSO>>& itemsSO, IClipArea& clipArea,
                  ItemPlatformDelegate* delegate);
  // Before the move to the next part: the stand, the chest and every slot hide.
  void hideItems();

  // ItemDelegate
  void onUseItem(IItem& item) override;
  void onCancelItem(IItem&) override {}
  void onDestroyItem(IItem& item) override;

  // The tool the player aims now, if any.
  IItem* selectedItem() const;
  const std::vector<engine::Ref<IItem>>& items() const { return _items; }
  const std::vector<engine::Ref<IItem>>& itemsInStack() const { return _itemsInStack; }
  const std::vector<engine::Ref<ItemSlot>>& slots() const { return _slots; }
  bool isAnimationActive() const { return _isAnimationActive; }
  ItemBox* itemBox() const { return _itemBox.get(); }
  bool anyItemLeft() const { return !_itemsInStack.empty(); }
  bool lastItemLeft() const { return _itemsInStack.size() == 1; }
  bool itemsOnSlots() const { return _itemsInStack.size() > 1; }

  void serialize(engine::Archive& ar) override;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void generateSlots();
  void generateItems();
  void initializeItems();
  void rearrange();
  void switchItems();
  void onSwitchClicked(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&);
  // Selects the arrived tool and ends the animation, unless the platform is going away.
  IItemSlot::AddComplete selectOnArrival();
  void raise(const Vorn::EventKey<Vorn::ObjectPayload>& key);

  int _slotCount = 2;
  engine::Ref<ItemSlot> _selectedItemSlot;
  engine::Ref<engine::Template> _itemSlotPrefab;
  engine::Ref<engine::Transform> _itemsParent;
  engine::Ref<engine::Transform> _slotsParent;
  engine::Ref<engine::Transform> _slotOrigin;
  engine::Ref<ItemBox> _itemBox;
  engine::Ref<Platform> _platform;
  std::vector<engine::Ref<ItemSO>> _itemsSO;
  std::vector<engine::Ref<IItem>> _items;
  std::vector<engine::Ref<ItemSlot>> _slots;
  std::vector<engine::Ref<IItem>> _itemsInStack;
  engine::Ref<IClipArea> _clipArea;
  engine::Ref<ItemPlatformDelegate> _delegate;
  bool _failRequestSent = false;
  bool _isAnimationActive = false;
  bool _listening = false;
};

}  // namespace VornCore
