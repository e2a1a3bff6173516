/*
 * Keeps one volume in decibels, held within its limits by setFloat, and converts it to a linear
 * gain on request.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/serial/Archive.h"

namespace engine {

AudioMixer::AudioMixer() : _master(std::make_unique<AudioMixerGroup>(*this, std::string(kMasterGroup))) {}

std::vector<AudioMixerGroup*> AudioMixer::findMatchingGroups(std::string_view subPath) const {
  std::vector<AudioMixerGroup*> found;
  // The group's name must start with subPath, so "Mas" matches and "Master/Music" does not.
  if (_master->name().starts_with(subPath)) found.push_back(_master.get());
  return found;
}

bool AudioMixer::setFloat(std::string_view name, float value) {
  // NaN is refused because clamp would let it through.
  if (name != kMasterVolume || std::isnan(value)) return false;
  _masterVolume = std::clamp(value, kMinDecibels, kMaxDecibels);
  return true;
}

bool AudioMixer::getFloat(std::string_view name, float& value) const {
  if (name != kMasterVolume) return false;
  value = _masterVolume;
  return true;
}

float AudioMixer::decibelsToGain(float decibels) {
  if (decibels <= kMinDecibels) return 0.f;
  // -20 dB gives 0.1, 0 dB gives 1 and 20 dB gives 10.
  return std::pow(10.f, std::min(decibels, kMaxDecibels) / 20.f);
}

void AudioMixer::serialize(Archive& ar) {
  Asset::serialize(ar);
  ar("masterVolume", _masterVolume);
  // Loading writes the field directly, so setFloat clamps it afterwards.
  if (ar.loading()) setFloat(kMasterVolume, _masterVolume);
}

}  // namespace engine
