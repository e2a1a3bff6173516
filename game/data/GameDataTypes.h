#pragma once

#include "engine/serial/TypeRegistry.h"

// Registers the game's data assets, its save database and its wallet under the names content
// files use.
void registerGameDataTypes(engine::TypeRegistry& registry);
