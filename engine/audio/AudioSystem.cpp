/*
 * Registers with the runtime for its lifetime and, in each render(), gathers source positions,
 * listener and gain before the back end's update.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Transform.h"

namespace engine {

AudioSystem::AudioSystem(SceneRuntime& runtime, AudioBackend& backend)
    : _runtime(runtime), _backend(backend), _backendBinding(&backend) {
  _runtime.addSystem(this);
}

AudioSystem::~AudioSystem() { _runtime.removeSystem(this); }

void AudioSystem::render() {
  const AudioMixer* mixer = nullptr;
  for (AudioSource* source : _runtime.findObjectsOfType<AudioSource>()) {
    // The first routed source decides the mixer, even if it is not playing.
    if (!mixer && source->outputAudioMixerGroup()) mixer = &source->outputAudioMixerGroup()->audioMixer();
    if (source->spatialBlend() > 0.f && source->isPlaying()) source->updatePlacement();
  }
  // Stays at the origin when no listener is active.
  Vector3 ears;
  for (AudioListener* listener : _runtime.findObjectsOfType<AudioListener>()) {
    if (listener->isActiveAndEnabled()) {
      ears = listener->transform().position();
      break;
    }
  }
  _backend.setListener(ears, mixer ? mixer->masterGain() : 1.f);
  // Unscaled time keeps sound independent of the game's time scale.
  _backend.update(_runtime.clock().unscaledDeltaTime());
}

}  // namespace engine
