#pragma once

#include "engine/physics3d/Bounds.h"
#include "engine/scene/Component.h"

namespace engine {

// Base of the 3D colliders: a trigger flag and world bounds.
class Collider : public Component {
 public:
  bool isTrigger = false;

  virtual Bounds bounds() const = 0;

  void serialize(Archive& ar) override;
};

}  // namespace engine
