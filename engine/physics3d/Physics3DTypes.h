#pragma once

namespace engine {

class TypeRegistry;

// The 3D physics components content files may name.
void registerPhysics3DTypes(TypeRegistry& registry);

}  // namespace engine
