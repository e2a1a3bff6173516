#pragma once

#include "engine/serial/TypeRegistry.h"

// AudioPlayer, for content files.
void registerGameAudioTypes(engine::TypeRegistry& registry);
