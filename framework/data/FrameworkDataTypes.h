#pragma once

#include "engine/serial/TypeRegistry.h"

// Registers the framework's data assets under the names content files use.
void registerFrameworkDataTypes(engine::TypeRegistry& registry);
