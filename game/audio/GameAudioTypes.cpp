/*
 * Binds AudioPlayer to the name that content files use.
 */
#include "game/audio/GameAudioTypes.h"

#include "game/audio/AudioPlayer.h"

void registerGameAudioTypes(engine::TypeRegistry& registry) { registry.add<AudioPlayer>("AudioPlayer"); }
