#pragma once

#include "engine/serial/TypeRegistry.h"

namespace digfall {

// Every game class that content files may name.
void registerGameTypes(engine::TypeRegistry& types);

}  // namespace digfall
