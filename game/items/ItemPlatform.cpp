/*
 * Deals out tools from one ordered list, _itemsInStack, that the slots mirror: index 0 sits in the
 * selected slot, index i + 1 in slot i, and the rest wait in the chest. A use removes the tool
 * from the list, then rearrange moves the others up by one place. While a tool travels to the
 * selected slot, _isAnimationActive blocks switching, and the arrival callback clears it and
 * selects the tool.
 */
#include "game/items/ItemPlatform.h"

#include <algorithm>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/serial/Archive.h"
#include "engine/services/Log.h"
#include "game/events/Events.h"
#include "framework/extensions/VornExtensions.h"
#include "game/audio/AudioPlayer.h"
#include "game/data/ItemSO.h"
#include "game/items/BaseItem.h"
#include "game/items/ItemBox.h"
#include "game/items/ItemSlot.h"
#include "game/items/Platform.h"

namespace VornCore {

// Slots and tools must both exist before initializeItems pairs them, and that method reads index 0
// unchecked, hence the stop on an empty list.
void ItemPlatform::initialize(const std::vector<engine::Ref<ItemSO>>& itemsSO, IClipArea& clipArea,
                              ItemPlatformDelegate* delegate) {
  _itemsSO = itemsSO;
  _clipArea = &clipArea;
  _delegate = delegate;
  generateSlots();
  generateItems();
  if (_itemsInStack.empty()) {
    engine::Log::error("[ItemPlatform::initialize] '" + name() + "' has no tools to offer");
    return;
  }
  initializeItems();
}

void ItemPlatform::generateSlots() {
  _slots.clear();
  if (!_itemSlotPrefab) {
    if (_slotCount > 0) engine::Log::error("[ItemPlatform::generateSlots] '" + name() + "' has no slot template");
    return;
  }
  engine::Vector3 origin = _slotOrigin ? _slotOrigin->localPosition() : engine::Vector3::zero();
  for (int i = 0; i < _slotCount; ++i) {
    engine::GameObject* object = engine::instantiate(_itemSlotPrefab, _slotsParent ? _slotsParent.get() : &transform());
    ItemSlot* slot = object ? object->getComponent<ItemSlot>() : nullptr;
    // A failed instance is passed over, so _slots can be shorter than _slotCount; later loops go
    // by _slots.size().
    if (!slot) continue;
    slot->initialize();
    slot->setName("Slot_" + std::to_string(i));
    // Slots run toward negative x from the origin: slot 0 at 0, slot 1 at -1.34, slot 2 at -2.68.
    slot->transform().setLocalPosition(origin + engine::Vector3{-1.f, 0.f, 0.f} * (float(i) * 1.34f));
    _slots.emplace_back(slot);
  }
}

void ItemPlatform::generateItems() {
  _items.clear();
  engine::Transform* parent = _itemsParent ? _itemsParent.get() : &transform();
  for (std::size_t i = 0; i < _itemsSO.size(); ++i) {
    ItemSO* asset = _itemsSO[i].get();
    engine::GameObject* object = asset ? asset->generateItem(parent) : nullptr;
    BaseItem* tool = object ? object->getComponent<BaseItem>() : nullptr;
    if (!tool) {
      engine::Log::error("[ItemPlatform::generateItems] item " + std::to_string(i) + " of '" + name() +
                         "' is not a tool; skipped");
      if (object) object->runtime().destroyImmediate(object);
      continue;
    }
    // The suffix is the index in the asset list, so a skipped asset leaves a gap in the names but
    // not in _items.
    object->setName(object->name() + "_" + std::to_string(i));
    tool->initialize(*_clipArea, this);
    _items.emplace_back(tool);
  }
  // _items stays complete, while _itemsInStack shrinks with each use.
  _itemsInStack = _items;
  // One tool goes to the selected slot and _slotCount to the others: five tools with two slots
  // leave 5 - 2 - 1 = 2 in the chest.
  if (ItemBox* box = _itemBox.get()) box->initialize(int(_items.size()) - _slotCount - 1);
}

void ItemPlatform::initializeItems() {
  IItem* first = _itemsInStack[0].get();
  first->activate();
  if (ItemSlot* selected = _selectedItemSlot.get()) selected->initialAdd(*first, nullptr);
  // With two slots and two tools this is min(2, 1) = 1, so slot 1 stays empty. Tools beyond the
  // slots are not activated until they leave the chest.
  int onSlots = std::min(int(_slots.size()), int(_itemsInStack.size()) - 1);
  for (int i = 0; i < onSlots; ++i) {
    IItem* item = _itemsInStack[std::size_t(i) + 1].get();
    if (ItemSlot* slot = _slots[std::size_t(i)].get(); slot && item) {
      slot->initialAdd(*item, nullptr);
      item->activate();
    }
  }
  first->select();
}

// A tool that is in the slot but not yet selected, as while it slides in, gives null.
IItem* ItemPlatform::selectedItem() const {
  ItemSlot* selected = _selectedItemSlot.get();
  IItem* item = selected ? selected->bringItem() : nullptr;
  return item && item->isSelected() ? item : nullptr;
}

void ItemPlatform::onUseItem(IItem& item) {
  ItemSlot* selectedSlot = _selectedItemSlot.get();
  IItem* used = selectedSlot ? selectedSlot->pop() : nullptr;
  // The slot's tool takes precedence; the caller's is the fallback when the slot is empty.
  if (!used) used = &item;
  std::erase_if(_itemsInStack, [used](const engine::Ref<IItem>& i) { return i.get() == used; });
  used->unselect();
  if (engine::Transform* parent = _itemsParent.get()) used->transform().setParent(parent, true);
  if (!_itemsInStack.empty()) {
    rearrange();
    // With three tools, the first use raises nothing here, the second raises LAST_ITEM_LEFT and
    // then ITEM_SLOTS_ARE_EMPTY, and the third only ITEM_SLOTS_ARE_EMPTY.
    if (_itemsInStack.size() == 1) {
      if (ItemBox* box = _itemBox.get()) box->hide();
      if (Platform* stand = _platform.get()) stand->hideBackground();
      raise(Events::LAST_ITEM_LEFT);
    }
  }
  if (_itemsInStack.size() <= 1) raise(Events::ITEM_SLOTS_ARE_EMPTY);
}

IItemSlot::AddComplete ItemPlatform::selectOnArrival() {
  engine::Ref<ItemPlatform> self(this);
  return [self](IItem& arrived) {
    ItemPlatform* platform = self.get();
    if (!platform) return;
    platform->_isAnimationActive = false;
    arrived.select();
  };
}

// Expects the used tool to be off the list already. With two slots and A used from A, B, C, D, B
// goes to the selected slot, C to slot 0, and D, now at index 2, from the chest to slot 1.
void ItemPlatform::rearrange() {
  if (_slots.empty()) {
    engine::Log::error("[ItemPlatform::rearrange] '" + name() + "' has tools left but no slot to take them from");
    return;
  }
  ItemSlot* selectedSlot = _selectedItemSlot.get();
  IItem* next = _slots[0] ? _slots[0]->pop() : nullptr;
  if (next && selectedSlot) {
    _isAnimationActive = true;
    selectedSlot->add(*next, selectOnArrival());
  }
  for (std::size_t index = 0; index + 1 < _slots.size(); ++index) {
    IItem* moved = _slots[index + 1] ? _slots[index + 1]->pop() : nullptr;
    // Slots fill from index 0 without gaps, so the first empty one ends the shift.
    if (!moved) break;
    if (_slots[index]) _slots[index]->add(*moved, nullptr);
  }
  if (_itemsInStack.size() > _slots.size()) {
    IItem* fromBox = _itemsInStack[_slots.size()].get();
    ItemSlot* last = _slots.back().get();
    ItemBox* box = _itemBox.get();
    if (fromBox && last && box) {
      last->initialAddFromBox(*fromBox, *box, nullptr);
      box->consume();
      fromBox->activate();
    }
  }
}

void ItemPlatform::onSwitchClicked(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) {
  if (!_isAnimationActive) switchItems();
}

void ItemPlatform::switchItems() {
  if (_slots.empty()) {
    engine::Log::error("[ItemPlatform::switchItems] Slots cannot be null or empty!");
    return;
  }
  ItemSlot* selectedSlot = _selectedItemSlot.get();
  ItemSlot* first = _slots[0].get();
  // Without a tool on both sides the swap would leave the selected slot empty for good.
  if (!selectedSlot || !first || !selectedSlot->hasItem() || !first->hasItem()) return;
  _isAnimationActive = true;
  // Both tools are taken out before either is put back, since add overwrites whatever the slot
  // holds.
  IItem* selected = selectedSlot->pop();
  IItem* next = first->pop();
  selected->unselect();
  selectedSlot->add(*next, selectOnArrival());
  first->add(*selected, nullptr);
  // Keeps the list in step with the slots, so index 0 is still the selected tool.
  if (_itemsInStack.size() > 1) std::swap(_itemsInStack[0], _itemsInStack[1]);
  AudioPlayer::PlaySFX(AudioFX::Whoosh);
}

void ItemPlatform::onDestroyItem(IItem&) {
  if (_failRequestSent || !_itemsInStack.empty()) return;
  // Set before the event goes out, so other tools that end later, or during the dispatch, cannot
  // raise it again.
  _failRequestSent = true;
  if (_listening) {
    Vorn::VornExtensions::removeListener(this, Events::SWITCH_ITEM_UI_CLICKED, &ItemPlatform::onSwitchClicked);
    _listening = false;
  }
  raise(Events::ALL_ITEMS_USED);
}

void ItemPlatform::hideItems() {
  if (Platform* stand = _platform.get()) stand->hide();
  if (ItemBox* box = _itemBox.get()) box->hide();
  if (ItemSlot* selected = _selectedItemSlot.get()) selected->hide();
  for (const auto& slot : _slots)
    if (slot) slot->hide();
}

void ItemPlatform::raise(const Vorn::EventKey<Vorn::ObjectPayload>& key) {
  Vorn::Event<Vorn::ObjectPayload> event(key, Vorn::ObjectPayload(this));
  Vorn::VornExtensions::dispatchEvent(this, event);
}

void ItemPlatform::onEnable() {
  // Once all tools are used, enabling the platform again must not bring the switch listener back.
  if (_failRequestSent) return;
  Vorn::VornExtensions::addListener(this, Events::SWITCH_ITEM_UI_CLICKED, &ItemPlatform::onSwitchClicked);
  _listening = true;
}

void ItemPlatform::onDisable() {
  if (!_listening) return;
  Vorn::VornExtensions::removeListener(this, Events::SWITCH_ITEM_UI_CLICKED, &ItemPlatform::onSwitchClicked);
  _listening = false;
}

void ItemPlatform::serialize(engine::Archive& ar) {
  ar("_slotCount", _slotCount);
  ar("_selectedItemSlot", _selectedItemSlot);
  ar("_itemSlotPrefab", _itemSlotPrefab);
  ar("_itemsParent", _itemsParent);
  ar("_slotsParent", _slotsParent);
  ar("_slotOrigin", _slotOrigin);
  ar("_itemBox", _itemBox);
  ar("_platform", _platform);
}

}  // namespace VornCore
