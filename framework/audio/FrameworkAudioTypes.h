#pragma once

#include "engine/serial/TypeRegistry.h"

namespace Vorn::Audio {

// Vorn.Audio.BasicAudioSO, Vorn.Audio.MusicSO and Vorn.Audio.AudioManager, for content files.
void registerFrameworkAudioTypes(engine::TypeRegistry& registry);

}  // namespace Vorn::Audio
