#pragma once

#include "engine/core/Vector3.h"

namespace engine {

class Collider;
class GameObject;

// One 3D collision as the receiving side sees it. Pointers are valid during the notice only.
struct Collision {
  Collider* collider = nullptr;    // the other collider
  GameObject* gameObject = nullptr;  // the other collider's object
  Vector3 relativeVelocity;
};

}  // namespace engine
