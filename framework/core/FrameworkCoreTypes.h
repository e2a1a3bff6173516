#pragma once

#include "engine/serial/TypeRegistry.h"

// Registers the framework core's components under the names content files use.
void registerFrameworkCoreTypes(engine::TypeRegistry& registry);
