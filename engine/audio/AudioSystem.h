#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/scene/SceneRuntime.h"

namespace engine {

// Runs the audio back end once a frame, after the late updates: moves every playing positional
// source to its transform, places the listener at the first active AudioListener and applies
// the mixer's MasterVolume as the listener's gain (the mixer of the first source routed to a
// group; one mixer per run). Binds its back end as AudioBackend::current() while it lives.
class AudioSystem : public RuntimeSystem {
 public:
  AudioSystem(SceneRuntime& runtime, AudioBackend& backend);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  AudioBackend& backend() const { return _backend; }

  void render() override;

 private:
  SceneRuntime& _runtime;
  AudioBackend& _backend;
  ScopedBinding<AudioBackend> _backendBinding;
};

}  // namespace engine
