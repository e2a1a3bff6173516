/*
 * Sets the terms on which a tool enters, waits in and leaves a slot. Each add call takes the tool
 * and a completion that receives that same tool; bringItem only looks at the held tool, while pop
 * also empties the slot.
 */
#pragma once

#include <functional>
#include <string>

#include "game/items/IItem.h"

namespace engine {
class Transform;
}

namespace VornCore {

class ItemBox;

// A place on the item platform that holds one tool.
class IItemSlot {
 public:
  using AddComplete = std::function<void(IItem&)>;

  virtual ~IItemSlot() = default;
  virtual void initialize() = 0;
  virtual void initialAdd(IItem& item, AddComplete onAddOperationComplete) = 0;
  virtual void initialAddFromBox(IItem& item, ItemBox& itemBox, AddComplete onAddOperationComplete) = 0;
  virtual void add(IItem& item, AddComplete onAddOperationComplete) = 0;
  virtual void remove() = 0;
  virtual IItem* bringItem() = 0;
  // Gives null for an empty slot, so callers test the result before using it.
  virtual IItem* pop() = 0;
  virtual void hide() = 0;
  virtual engine::Transform& transform() const = 0;
  virtual const std::string& name() const = 0;
  virtual void setName(std::string name) = 0;
  virtual float scaleFactor() const = 0;
  virtual bool isSelectedSlot() const = 0;
  virtual bool hasItem() const = 0;
};

}  // namespace VornCore
