#pragma once

namespace engine {
class TypeRegistry;
}

// The HUD widgets content files may name.
void registerGameUiTypes(engine::TypeRegistry& registry);
