#pragma once

#include "engine/serial/TypeRegistry.h"

namespace engine {

// AudioSource, AudioListener and AudioMixer, for content files.
void registerAudioTypes(TypeRegistry& registry);

}  // namespace engine
