/*
 * Adds the three audio types to the registry it is given, each keyed by its own class name.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void registerAudioTypes(TypeRegistry& registry) {
  registry.add<AudioSource>("AudioSource");
  registry.add<AudioListener>("AudioListener");
  registry.add<AudioMixer>("AudioMixer");
}

}  // namespace engine
