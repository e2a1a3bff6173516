/*
 * Fills the type registry with the 3D physics components, each under the string key content uses
 * for it, so a renamed key no longer matches existing content.
 */
#include "engine/physics3d/Physics3DTypes.h"

#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/CapsuleCollider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/serial/TypeRegistry.h"

namespace engine {

void registerPhysics3DTypes(TypeRegistry& registry) {
  registry.add<Rigidbody>("Rigidbody");
  registry.add<BoxCollider>("BoxCollider");
  registry.add<SphereCollider>("SphereCollider");
  registry.add<CapsuleCollider>("CapsuleCollider");
}

}  // namespace engine
