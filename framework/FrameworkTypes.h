#pragma once

#include "engine/serial/TypeRegistry.h"

namespace Vorn {

// Every framework class that content files may name.
void registerFrameworkTypes(engine::TypeRegistry& types);

}  // namespace Vorn
