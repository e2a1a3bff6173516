/*
 * Keeps the playback settings in the component and mirrors them to a back end voice while one
 * exists. Setters store the value first and then forward it if the voice is live; play() creates
 * the voice on demand and sends it everything stored so far. The other controls never create a
 * voice, so before the first play they do nothing.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "engine/serial/Archive.h"

namespace engine {

AudioSource::~AudioSource() { releaseVoice(); }

// Null once the back end is destroyed or while no voice is held (id 0), so callers need only this
// one check.
AudioBackend* AudioSource::liveBackend() const {
  AudioBackend* backend = _backend.get();
  return backend && _voice != 0 ? backend : nullptr;
}

VoiceId AudioSource::voice() const { return liveBackend() ? _voice : 0; }

VoiceId AudioSource::ensureVoice() {
  AudioBackend& current = AudioBackend::current();
  // A voice id means something only to the back end that made it. If another one has been bound
  // since, the old voice is released and a new one made.
  if (_backend.get() == &current && _voice != 0) return _voice;
  releaseVoice();
  _backend = &current;
  _voice = current.createVoice();
  if (_voice == 0) return 0;
  // Settings changed while there was no voice were only stored, so the new voice gets them all
  // here. Both _backend and _voice must be set by now, or updatePlacement() would return early.
  current.setClip(_voice, _clip.get());
  current.setVolume(_voice, effectiveVolume());
  current.setPitch(_voice, _pitch);
  current.setLooping(_voice, _loop);
  updatePlacement();
  return _voice;
}

void AudioSource::releaseVoice() {
  // Goes to the back end that made the voice, not the current one. Clearing both fields makes a
  // second call harmless, as when the destructor follows onDestroy().
  if (AudioBackend* backend = liveBackend()) backend->destroyVoice(_voice);
  _backend.reset();
  _voice = 0;
}

void AudioSource::setClip(AudioClip* clip) {
  _clip = clip;
  if (AudioBackend* backend = liveBackend()) backend->setClip(_voice, clip);
}

void AudioSource::setVolume(float volume) {
  _volume = std::clamp(volume, 0.f, 1.f);
  if (AudioBackend* backend = liveBackend()) backend->setVolume(_voice, effectiveVolume());
}

void AudioSource::setPitch(float pitch) {
  _pitch = std::clamp(pitch, -3.f, 3.f);
  if (AudioBackend* backend = liveBackend()) backend->setPitch(_voice, _pitch);
}

void AudioSource::setLoop(bool loop) {
  _loop = loop;
  if (AudioBackend* backend = liveBackend()) backend->setLooping(_voice, loop);
}

void AudioSource::setMute(bool mute) {
  _mute = mute;
  // Muting sends 0 but keeps _volume: a source at 0.8 returns to 0.8 when unmuted.
  if (AudioBackend* backend = liveBackend()) backend->setVolume(_voice, effectiveVolume());
}

void AudioSource::setSpatialBlend(float blend) {
  _placement.spatialBlend = std::clamp(blend, 0.f, 1.f);
  updatePlacement();
}

void AudioSource::setMinDistance(float distance) {
  _placement.minDistance = std::max(distance, 0.f);
  updatePlacement();
}

void AudioSource::setMaxDistance(float distance) {
  _placement.maxDistance = std::max(distance, 0.f);
  updatePlacement();
}

void AudioSource::updatePlacement() {
  AudioBackend* backend = liveBackend();
  if (!backend) return;
  // Position is read from the transform at each send, so it is not serialized with the distances.
  _placement.position = transform().position();
  backend->setPlacement(_voice, _placement);
}

void AudioSource::play() {
  if (!_clip) return;
  VoiceId v = ensureVoice();
  if (v != 0) _backend->play(v);
}

void AudioSource::stop() {
  if (AudioBackend* backend = liveBackend()) backend->stop(_voice);
}

void AudioSource::pause() {
  if (AudioBackend* backend = liveBackend()) backend->pause(_voice);
}

void AudioSource::unPause() {
  if (AudioBackend* backend = liveBackend()) backend->resume(_voice);
}

bool AudioSource::isPlaying() const {
  AudioBackend* backend = liveBackend();
  return backend && backend->state(_voice) == VoiceState::Playing;
}

float AudioSource::time() const {
  AudioBackend* backend = liveBackend();
  return backend ? backend->time(_voice) : 0.f;
}

void AudioSource::setTime(float seconds) {
  if (AudioBackend* backend = liveBackend()) backend->setTime(_voice, seconds);
}

void AudioSource::onEnable() {
  if (_playOnAwake && _clip) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::onDestroy() { releaseVoice(); }

void AudioSource::serialize(Archive& ar) {
  Component::serialize(ar);
  ar("clip", _clip);
  ar("volume", _volume);
  ar("pitch", _pitch);
  ar("loop", _loop);
  ar("mute", _mute);
  ar("spatialBlend", _placement.spatialBlend);
  ar("minDistance", _placement.minDistance);
  ar("maxDistance", _placement.maxDistance);
  ar("playOnAwake", _playOnAwake);
  // Loading bypasses the setters, so their limits on these three values are applied again here.
  if (ar.loading()) {
    _volume = std::clamp(_volume, 0.f, 1.f);
    _pitch = std::clamp(_pitch, -3.f, 3.f);
    _placement.spatialBlend = std::clamp(_placement.spatialBlend, 0.f, 1.f);
  }
}

}  // namespace engine
