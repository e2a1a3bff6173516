/*
 * Gathers the colliders found under its object once, in awake, and from then on switches them all
 * together. awake must have run before enableColliders is called: until then the list is empty and
 * the call changes nothing.
 */
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics3d/Collider.h"
#include "engine/scene/Component.h"

namespace VornCore {

// A level part's 3D environment colliders, off until the part becomes active.
class EnvironmentAndColliders : public engine::Component {
 public:
  void initialize() { enableColliders(); }
  void enableColliders() { setAll(true); }
  void disableColliders() { setAll(false); }
  const std::vector<engine::Ref<engine::Collider>>& colliders() const { return _colliders; }

 protected:
  void awake() override {
    for (engine::Collider* c : gameObject().getComponentsInChildren<engine::Collider>(true)) _colliders.emplace_back(c);
    disableColliders();
  }

 private:
  void setAll(bool enabled) {
    // An entry whose reference gives null is passed over, so the others are still switched.
    for (const auto& c : _colliders)
      if (engine::Collider* collider = c.get()) collider->setEnabled(enabled);
  }

  std::vector<engine::Ref<engine::Collider>> _colliders;
};

}  // namespace VornCore
