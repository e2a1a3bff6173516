#pragma once

#include "engine/serial/TypeRegistry.h"

// Registers the framework's camera components under the names content files use.
void registerFrameworkCameraTypes(engine::TypeRegistry& registry);
