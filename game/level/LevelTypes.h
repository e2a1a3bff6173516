#pragma once

namespace engine {
class TypeRegistry;
}

// The level flow's components, under the names content files use.
void registerLevelTypes(engine::TypeRegistry& registry);
