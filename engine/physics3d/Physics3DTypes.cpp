#include "engine/physics3d/Physics3DTypes.h"

#include "engine/physics3d/BoxCollider.h"
#include "engine/serial/TypeRegistry.h"

namespace engine {

void registerPhysics3DTypes(TypeRegistry& registry) { registry.add<BoxCollider>("BoxCollider"); }

}  // namespace engine
