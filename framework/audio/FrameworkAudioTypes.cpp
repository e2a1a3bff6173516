/*
 * Binds the audio classes to the fixed strings that content uses for them, so renaming a class
 * should leave its string alone.
 */
#include "framework/audio/FrameworkAudioTypes.h"

#include "framework/audio/AudioManager.h"
#include "framework/audio/BasicAudioSO.h"
#include "framework/audio/MusicSO.h"

namespace Vorn::Audio {

void registerFrameworkAudioTypes(engine::TypeRegistry& registry) {
  registry.add<BasicAudioSO>("Vorn.Audio.BasicAudioSO");
  registry.add<MusicSO>("Vorn.Audio.MusicSO");
  registry.add<AudioManager>("Vorn.Audio.AudioManager");
}

}  // namespace Vorn::Audio
