#pragma once

namespace engine {
class TypeRegistry;
}

// The terrain's components, under the names content files use.
void registerTerrainTypes(engine::TypeRegistry& registry);
