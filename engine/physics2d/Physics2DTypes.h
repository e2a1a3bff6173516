#pragma once

namespace engine {

class TypeRegistry;

// The 2D physics components and the physics material asset content files may name.
void registerPhysics2DTypes(TypeRegistry& registry);

}  // namespace engine
