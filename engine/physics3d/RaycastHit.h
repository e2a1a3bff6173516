#pragma once

#include "engine/core/Vector3.h"

namespace engine {

class Collider;

// Where a 3D ray met a collider. The collider pointer is valid until the end of the frame.
struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0.f;
  Collider* collider = nullptr;
};

}  // namespace engine
