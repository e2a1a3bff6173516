#pragma once

#include "engine/serial/TypeRegistry.h"

namespace engine {

// Every engine class that content files may name.
void registerEngineTypes(TypeRegistry& types);

}  // namespace engine
