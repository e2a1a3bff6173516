#pragma once

#include "engine/physics3d/ContactReceiver3D.h"
#include "engine/scene/Component.h"

namespace Vorn {

// Relays its object's 3D contacts as events propagated from this object up its parents.
class CollisionListener : public engine::Component, public engine::ContactReceiver3D {
 public:
  void onCollisionEnter(const engine::Collision& collision) override;
  void onCollisionExit(const engine::Collision& collision) override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
};

}  // namespace Vorn
