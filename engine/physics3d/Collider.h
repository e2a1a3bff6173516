#pragma once

#include <memory>
#include <optional>

#include "engine/core/Ray.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/physics3d/Bounds.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/RaycastHit.h"
#include "engine/scene/Component.h"

namespace engine {

class Rigidbody;

// A collider's shape in its object's frame, before the object's scale.
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule };
  Kind kind = Kind::Box;
  Vector3 center;
  Vector3 size = Vector3::one();  // box
  float radius = 0.5f;            // sphere, capsule
  float height = 2.f;             // capsule, both ends included
  int direction = 1;              // capsule axis: 0 x, 1 y, 2 z
  bool operator==(const ColliderShape&) const = default;
};

// Base of the 3D colliders. A collider under an enabled Rigidbody (on its object or a parent)
// is part of that body; without one it is static and follows its transform every step.
// A trigger never pushes: it reports enter and exit notices instead of contacts.
// Like the 2D world, two colliders meet only when one of them is on a Rigidbody (kinematic
// included), their layers meet in the runtime's layer matrix, and one side is a trigger or on a
// dynamic body. Colliders on a body meet others by the layer of the body's object.
//
// The fields are plain: changes reach the world at the next physics step or ray cast.
class Collider : public Component {
 public:
  bool isTrigger = false;
  Vector3 center;  // in the object's frame, scaled with it

  Collider();
  ~Collider() override;

  int layer() const;
  // The body the collider is part of; null for a static collider.
  Rigidbody* attachedRigidbody() const;
  // The world-space box around the rotated and scaled collider.
  virtual Bounds bounds() const = 0;
  // This collider alone, as Physics3D::raycast sees it.
  std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance);
  // The shape the world builds.
  virtual ColliderShape shape() const = 0;

  void serialize(Archive& ar) override;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  friend struct Physics3D::World;
  std::unique_ptr<Physics3D::ColliderState> _state;
};

}  // namespace engine
