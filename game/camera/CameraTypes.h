#pragma once

namespace engine {
class TypeRegistry;
}

// The camera components, under the names content files use.
void registerCameraTypes(engine::TypeRegistry& registry);
