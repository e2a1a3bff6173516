#pragma once

#include "engine/serial/TypeRegistry.h"

// Registers the framework's UI components under the names content files use.
void registerFrameworkUiTypes(engine::TypeRegistry& registry);
