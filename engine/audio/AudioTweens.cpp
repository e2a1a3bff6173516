/*
 * Hands the volume getter and setter of a source to the generic property tween.
 */
#include "engine/audio/AudioTweens.h"

#include "engine/audio/AudioSource.h"

namespace engine {

Tween volume(AudioSource& source, float end, float duration) {
  return Tween::property(source, &AudioSource::volume, &AudioSource::setVolume, end, duration);
}

}  // namespace engine
