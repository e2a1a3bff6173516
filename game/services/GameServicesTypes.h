#pragma once

#include "engine/serial/TypeRegistry.h"

// The outside-services components, for content files.
void registerGameServicesTypes(engine::TypeRegistry& registry);
