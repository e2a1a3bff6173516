/*
 * Adds each 2D physics component and the surface material to a TypeRegistry under a string equal
 * to its class name. Content names types by these strings, so changing one also affects content
 * that already uses it.
 */
#include "engine/physics2d/Physics2DTypes.h"

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/HingeJoint2D.h"
#include "engine/physics2d/PhysicsMaterial2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/serial/TypeRegistry.h"

namespace engine {

void registerPhysics2DTypes(TypeRegistry& registry) {
  registry.add<Rigidbody2D>("Rigidbody2D");
  registry.add<CircleCollider2D>("CircleCollider2D");
  registry.add<BoxCollider2D>("BoxCollider2D");
  registry.add<PolygonCollider2D>("PolygonCollider2D");
  registry.add<EdgeCollider2D>("EdgeCollider2D");
  registry.add<HingeJoint2D>("HingeJoint2D");
  registry.add<PhysicsMaterial2D>("PhysicsMaterial2D");
}

}  // namespace engine
