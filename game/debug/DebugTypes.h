#pragma once

namespace engine {
class TypeRegistry;
}

// The developer tools' components and data assets, under the names content files use.
void registerDebugTypes(engine::TypeRegistry& registry);
