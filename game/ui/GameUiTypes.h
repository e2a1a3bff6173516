#pragma once

#include "engine/serial/TypeRegistry.h"

// The buttons and UI animations, for content files.
void registerGameUiTypes(engine::TypeRegistry& registry);
