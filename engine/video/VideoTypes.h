#pragma once

#include "engine/serial/TypeRegistry.h"

namespace engine {

// Registers the video components content files may name.
void registerVideoTypes(TypeRegistry& registry);

}  // namespace engine
