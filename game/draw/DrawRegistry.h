#pragma once

namespace engine {
class TypeRegistry;
}

// The draw-path service and the preview modules, under the names content files use.
void registerDrawTypes(engine::TypeRegistry& registry);
