#pragma once

#include <vector>

#include "engine/core/Vector2.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct ContactPoint2D {
  Vector2 point;
  Vector2 normal;  // from the other collider towards this one
};

// One collision as the receiving side sees it. Pointers are valid during the notice only.
struct Collision2D {
  Collider2D* collider = nullptr;       // the other collider
  Collider2D* otherCollider = nullptr;  // the receiver's own collider
  Rigidbody2D* rigidbody = nullptr;     // the other collider's body, if any
  GameObject* gameObject = nullptr;     // the other collider's object
  Vector2 relativeVelocity;
  std::vector<ContactPoint2D> contacts;
};

}  // namespace engine
