#pragma once

#include "engine/physics3d/Collision.h"

namespace engine {

// Implemented by components that want the 3D contact and trigger notices of their object's
// colliders, delivered after the physics step like the 2D ones.
class ContactReceiver3D {
 public:
  virtual ~ContactReceiver3D() = default;
  virtual void onCollisionEnter(const Collision&) {}
  virtual void onCollisionExit(const Collision&) {}
  virtual void onTriggerEnter(Collider&) {}
  virtual void onTriggerExit(Collider&) {}
};

}  // namespace engine
