/*
 * Ties each object's life to a slot: the constructor acquires it and the destructor releases it.
 * In between, markDestroyed() only sets a flag, which hides the object from find() while
 * findAllocated() still returns it.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
  bool destroyed = false;
};

// The table is per process; objects live on the main thread only.
struct SlotTable {
  std::vector<Slot> slots;
  std::vector<std::uint32_t> freeList;

  ObjectId acquire(Object* object) {
    std::uint32_t index;
    if (!freeList.empty()) {
      index = freeList.back();
      freeList.pop_back();
    } else {
      index = std::uint32_t(slots.size());
      slots.push_back({});
    }
    Slot& slot = slots[index];
    slot.object = object;
    slot.destroyed = false;
    return {index, slot.generation};
  }

  void release(ObjectId id) {
    Slot& slot = slots[id.index];
    slot.object = nullptr;
    slot.destroyed = false;
    // Outdates the ids already handed out: after {3, 1} is released, slot 3 is next issued as {3,
    // 2}. On wrap-around 0 is skipped, since it means no object.
    if (++slot.generation == 0) slot.generation = 1;
    freeList.push_back(id.index);
  }

  Slot* get(ObjectId id) {
    if (id.index >= slots.size()) return nullptr;
    Slot& slot = slots[id.index];
    return slot.generation == id.generation && slot.object ? &slot : nullptr;
  }
};

SlotTable& table() {
  // Built on first use, so objects constructed during static initialization find it ready.
  static SlotTable instance;
  return instance;
}

}  // namespace

Object::Object() : _id(table().acquire(this)) {}

Object::~Object() { table().release(_id); }

bool Object::isDestroyed() const {
  const Slot* slot = table().get(_id);
  return !slot || slot->destroyed;
}

void Object::markDestroyed() {
  if (Slot* slot = table().get(_id)) slot->destroyed = true;
}

Object* Object::findAllocated(ObjectId id) {
  Slot* slot = table().get(id);
  return slot ? slot->object : nullptr;
}

Object* Object::find(ObjectId id) {
  Slot* slot = table().get(id);
  return slot && !slot->destroyed ? slot->object : nullptr;
}

}  // namespace engine
