#pragma once

#include "engine/physics2d/Collision2D.h"

namespace engine {

// Implemented by components that want contact and trigger notices of their object's colliders.
// Notices are recorded during the physics step and delivered after it. The object finds its
// receivers once, when each is added; a receiver hears notices whether or not it is enabled,
// while its object is active.
class ContactReceiver2D {
 public:
  virtual ~ContactReceiver2D() = default;
  virtual void onCollisionEnter2D(const Collision2D&) {}
  virtual void onCollisionStay2D(const Collision2D&) {}
  virtual void onCollisionExit2D(const Collision2D&) {}
  virtual void onTriggerEnter2D(Collider2D&) {}
  virtual void onTriggerStay2D(Collider2D&) {}
  virtual void onTriggerExit2D(Collider2D&) {}
};

}  // namespace engine
