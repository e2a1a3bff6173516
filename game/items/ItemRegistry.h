#pragma once

namespace engine {
class TypeRegistry;
}

// The tools, their controllers, drawers and markers, and the item platform, under the names
// content files use.
void registerItemTypes(engine::TypeRegistry& registry);
