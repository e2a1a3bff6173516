#pragma once

namespace engine {
class TypeRegistry;
}

// The obstacles' components, under the names content files use.
void registerObstacleTypes(engine::TypeRegistry& registry);
