#pragma once

namespace engine {
class TypeRegistry;
}

// The HUD widgets, buttons and UI animations content files may name.
void registerGameUiTypes(engine::TypeRegistry& registry);
