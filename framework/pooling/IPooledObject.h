#pragma once

namespace VornCore {

// Notices a pooled object gets from the object pooler.
class IPooledObject {
 public:
  virtual ~IPooledObject() = default;
  // Just placed and activated.
  virtual void OnSpawn() = 0;
  // Taken back, or handed out again while still in use.
  virtual void OnDestroyFromPool() = 0;
};

}  // namespace VornCore
