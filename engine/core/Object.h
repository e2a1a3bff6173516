#pragma once

#include <string>

#include "engine/core/ObjectId.h"

namespace engine {

// Base of everything a Ref can point at: scene objects, components and assets. Each instance
// owns a slot in one process-wide table; the slot's generation moves on when it is freed, so
// stale ids read as gone.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId id() const { return _id; }

  // True once destroy was asked for, even before the end-of-frame free.
  bool isDestroyed() const;

  // The live object with this id, or null when it is freed or marked destroyed.
  static Object* find(ObjectId id);
  static bool alive(ObjectId id) { return find(id) != nullptr; }

 protected:
  // Only the runtime decides when something is destroyed.
  friend class SceneRuntime;
  void markDestroyed();
  // Still allocated, whether or not marked destroyed.
  static Object* findAllocated(ObjectId id);

 private:
  ObjectId _id;
};

}  // namespace engine
