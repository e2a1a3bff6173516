/*
 * Simulates voices without sound. Calls on a voice change its entry in _voices and, apart from
 * placement, are appended to the log; update() then moves the clocks that state() and time() read.
 * An unknown id is ignored and not logged.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine {

VoiceId RecordingAudioBackend::createVoice() {
  VoiceId id = _nextVoice++;
  _voices.emplace(id, Voice{});
  return id;
}

void RecordingAudioBackend::destroyVoice(VoiceId voice) { _voices.erase(voice); }

RecordingAudioBackend::Voice* RecordingAudioBackend::find(VoiceId voice) {
  auto found = _voices.find(voice);
  return found == _voices.end() ? nullptr : &found->second;
}

const RecordingAudioBackend::Voice* RecordingAudioBackend::voice(VoiceId voice) const {
  auto found = _voices.find(voice);
  return found == _voices.end() ? nullptr : &found->second;
}

void RecordingAudioBackend::record(AudioCallKind kind, VoiceId voice, float value, std::string clip) {
  // Only the log depends on the flag; voice state is kept up to date either way.
  if (_recording) _calls.push_back({kind, voice, value, std::move(clip)});
}

void RecordingAudioBackend::setClip(VoiceId id, const AudioClip* clip) {
  Voice* v = find(id);
  if (!v) return;
  // A new clip stops and rewinds the voice, so play() must follow. Name and length are copied, and
  // later steps do not need the clip.
  v->state = VoiceState::Stopped;
  v->time = 0.f;
  v->clip = clip ? clip->name() : std::string();
  v->clipLength = clip ? clip->length() : 0.f;
  record(AudioCallKind::Clip, id, 0.f, v->clip);
}

void RecordingAudioBackend::play(VoiceId id) {
  Voice* v = find(id);
  if (!v) return;
  // Like OpenAL, a voice without sound to play is stopped at once.
  v->state = v->clipLength > 0.f ? VoiceState::Playing : VoiceState::Stopped;
  v->time = 0.f;
  // Logged even when the voice had nothing to play and stayed stopped.
  record(AudioCallKind::Play, id);
}

void RecordingAudioBackend::stop(VoiceId id) {
  Voice* v = find(id);
  if (!v) return;
  v->state = VoiceState::Stopped;
  v->time = 0.f;
  record(AudioCallKind::Stop, id);
}

void RecordingAudioBackend::pause(VoiceId id) {
  Voice* v = find(id);
  if (!v) return;
  // Only a playing voice can pause, so resume() cannot start a stopped one. The call is logged in
  // either case.
  if (v->state == VoiceState::Playing) v->state = VoiceState::Paused;
  record(AudioCallKind::Pause, id);
}

void RecordingAudioBackend::resume(VoiceId id) {
  Voice* v = find(id);
  if (!v) return;
  if (v->state == VoiceState::Paused) v->state = VoiceState::Playing;
  record(AudioCallKind::Resume, id);
}

void RecordingAudioBackend::setVolume(VoiceId id, float volume) {
  if (Voice* v = find(id)) {
    // Kept and logged exactly as passed, with no clamping, so the log shows what the caller asked
    // for.
    v->volume = volume;
    record(AudioCallKind::Volume, id, volume);
  }
}

void RecordingAudioBackend::setPitch(VoiceId id, float pitch) {
  if (Voice* v = find(id)) {
    v->pitch = pitch;
    record(AudioCallKind::Pitch, id, pitch);
  }
}

void RecordingAudioBackend::setLooping(VoiceId id, bool loop) {
  if (Voice* v = find(id)) {
    v->loop = loop;
    record(AudioCallKind::Loop, id, loop ? 1.f : 0.f);
  }
}

// Placement changes every frame for moving sources; it is state to read, not a call to record.
void RecordingAudioBackend::setPlacement(VoiceId id, const VoicePlacement& placement) {
  if (Voice* v = find(id)) v->placement = placement;
}

VoiceState RecordingAudioBackend::state(VoiceId id) const {
  const Voice* v = voice(id);
  return v ? v->state : VoiceState::Stopped;
}

float RecordingAudioBackend::time(VoiceId id) const {
  const Voice* v = voice(id);
  return v ? v->time : 0.f;
}

void RecordingAudioBackend::setTime(VoiceId id, float seconds) {
  if (Voice* v = find(id)) {
    // The log gets the clamped time: 5 s on a 2 s clip is recorded as 2, and without a clip it is
    // 0.
    v->time = std::clamp(seconds, 0.f, v->clipLength);
    record(AudioCallKind::Time, id, v->time);
  }
}

void RecordingAudioBackend::setListener(Vector3 position, float gain) {
  _listenerPosition = position;
  _listenerGain = gain;
}

void RecordingAudioBackend::update(float realDelta) {
  for (auto& [id, v] : _voices) {
    // Past this check length is above zero, because play() lets only voices with a clip length
    // start; fmod below relies on that.
    if (v.state != VoiceState::Playing) continue;
    const float length = v.clipLength;
    // A negative pitch also runs the clock forward. At pitch 2, a step of 0.5 s adds 1 s.
    v.time += realDelta * std::fabs(v.pitch);
    if (v.time < length) continue;
    if (v.loop) {
      // Keeps the overshoot, even across several laps: 4.5 s on a 2 s clip becomes 0.5.
      v.time = std::fmod(v.time, length);
    } else {
      v.state = VoiceState::Stopped;
      v.time = 0.f;
    }
  }
}

}  // namespace engine
