#pragma once

#include "engine/serial/Archive.h"
#include "engine/serial/Asset.h"

namespace engine {

// Surface values of a collider. Shared from content as an asset, or made at run time.
class PhysicsMaterial2D : public Asset {
 public:
  float friction = 0.4f;
  float bounciness = 0.f;

  PhysicsMaterial2D() = default;
  PhysicsMaterial2D(float friction_, float bounciness_) : friction(friction_), bounciness(bounciness_) {}

  void serialize(Archive& ar) override {
    ar("friction", friction);
    ar("bounciness", bounciness);
  }
};

}  // namespace engine
