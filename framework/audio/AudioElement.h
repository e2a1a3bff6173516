/*
 * Pairs a sound asset with a source, so that AudioManager can list, find and describe what it has
 * started.
 */
#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "framework/audio/AudioSO.h"

namespace Vorn::Audio {

// One started sound: the asset and the source it plays on.
struct AudioElement {
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<AudioSO> audioSO;

  AudioElement() = default;
  AudioElement(AudioSO* asset, engine::AudioSource* source) : audioSource(source), audioSO(asset) {}

  // Both parts must match, so one asset playing on two sources makes two distinct elements.
  bool operator==(const AudioElement& other) const {
    return audioSource.get() == other.audioSource.get() && audioSO.get() == other.audioSO.get();
  }

  // The source is named by its clip; a missing part reads null.
  std::string toString() const {
    const engine::AudioSource* source = audioSource.get();
    const engine::AudioClip* clip = source ? source->clip() : nullptr;
    return "AudioSO: '" + std::string(audioSO ? audioSO->name() : "null") + "', AudioSource: '" +
           std::string(clip ? clip->name() : "null") + "'";
  }
};

}  // namespace Vorn::Audio
