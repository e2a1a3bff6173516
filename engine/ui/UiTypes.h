#pragma once

namespace engine {

class TypeRegistry;

// Registers every UI component content files may name, by plain class name.
void registerUiTypes(TypeRegistry& registry);

}  // namespace engine
