#pragma once

#include "engine/physics2d/ContactReceiver2D.h"
#include "engine/scene/Component.h"

namespace Vorn {

// Relays its object's 2D contacts as events propagated from this object up its parents.
class CollisionListener2D : public engine::Component, public engine::ContactReceiver2D {
 public:
  void onCollisionEnter2D(const engine::Collision2D& collision) override;
  void onCollisionExit2D(const engine::Collision2D& collision) override;
  void onTriggerEnter2D(engine::Collider2D& other) override;
  void onTriggerExit2D(engine::Collider2D& other) override;
  std::uint8_t contactInterests() const override {
    namespace I = engine::ContactInterest2D;
    return I::CollisionEnter | I::CollisionExit | I::TriggerEnter | I::TriggerExit;
  }
};

}  // namespace Vorn
