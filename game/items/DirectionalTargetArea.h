/*
 * Extends the marker with a second transform that is switched on and off together with it. The
 * child target is optional: each method skips it when none is set.
 */
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/serial/Archive.h"
#include "game/items/TargetArea.h"

namespace VornCore {

// The directional drill's marker, with a child target where the child drill's run ends.
class DirectionalTargetArea : public TargetArea<float> {
 public:
  void show() override {
    TargetArea<float>::show();
    if (engine::Transform* child = _childTarget.get()) child->gameObject().setActive(true);
  }
  void hide() override {
    TargetArea<float>::hide();
    if (engine::Transform* child = _childTarget.get()) child->gameObject().setActive(false);
  }
  void setChildObjectPosition(float distance, engine::Vector3 direction) {
    // A local position, measured from the child target's parent: direction (0, 1, 0) and distance
    // 10 put it at (0, 10, 0) there, wherever the marker is in the world.
    if (engine::Transform* child = _childTarget.get()) child->setLocalPosition(direction * distance);
  }
  engine::Transform* childTarget() const { return _childTarget.get(); }

  void serialize(engine::Archive& ar) override {
    TargetArea<float>::serialize(ar);
    ar("_childTarget", _childTarget);
  }

 private:
  engine::Ref<engine::Transform> _childTarget;
};

}  // namespace VornCore
