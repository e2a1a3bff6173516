/*
 * Plays an asset's clips with the volume, pitch and repeat limits set on it. A call to play goes
 * to AudioManager, which checks the sound setting, lists the pair and calls back into
 * playInternal; that method applies pitch, clip, loop and volume to the remembered source and
 * starts it. Clip position, pitch step and last play time belong to the asset, so all sources
 * playing it share them.
 */
#include "framework/audio/BasicAudioSO.h"

#include <algorithm>
#include <string>

#include "engine/core/Random.h"
#include "engine/serial/Archive.h"
#include "engine/services/Log.h"
#include "engine/time/Time.h"
#include "framework/audio/AudioManager.h"

namespace Vorn::Audio {

namespace {

const std::string kPlayTag = "[BasicAudioSO::play(AudioSource)] '";

}  // namespace

void BasicAudioSO::play(engine::AudioSource* source) {
  if (!source) {
    engine::Log::error("[BasicAudioSO::play] Source is null!");
    return;
  }
  // Kept before the manager is called, because the steps of playInternal set up this source and
  // not its argument.
  _source = source;
  if (AudioManager* manager = AudioManager::instance()) manager->play(this, source);
}

void BasicAudioSO::stop() {
  AudioManager* manager = AudioManager::instance();
  if (!manager) return;
  if (engine::AudioSource* current = _source.get()) {
    manager->stop(this, current);
  } else {
    manager->stop(this);
  }
}

void BasicAudioSO::resetIndexes() {
  // Minus infinity makes the time since the last play infinite, so the first play passes any
  // finite interval, even at time zero.
  _lastPlayTime = -std::numeric_limits<double>::infinity();
  _pitchResetElapsedTime = -std::numeric_limits<double>::infinity();
  resetPitchState();
  resetClipIndex();
  resetPitchStep();
}

// Reading the pitch also writes the lower end of the range to a live source.
float BasicAudioSO::pitch() {
  engine::AudioSource* current = _source.get();
  if (!current) return _pitch.x;
  current->setPitch(_pitch.x);
  return current->pitch();
}

void BasicAudioSO::setPitch(float value) {
  // Both ends take the value, so random and stepped pitch give it too; with _usePitch off the next
  // play goes back to 1.
  _pitch = {value, value};
  if (engine::AudioSource* current = _source.get()) current->setPitch(value);
}

void BasicAudioSO::playInternal(engine::AudioSource* source) {
  if (_clips.empty()) {
    engine::Log::error(kPlayTag + name() + "' No audio clip available.");
    return;
  }
  if (!isAvailableToPlay()) return;
  // The clip must be set before audioModule, which reports a missing one, and all three steps come
  // before the source starts.
  pitchModule();
  clipModule();
  audioModule();
  if (source) source->play();
  _lastPlayTime = time();
}

void BasicAudioSO::stopInternal() {
  if (engine::AudioSource* current = _source.get()) current->stop();
}

bool BasicAudioSO::isAvailableToPlay() const {
  if (_clips.empty()) return false;
  // The interval must be exceeded: with 0.5 and a play at 10.0, a call at 10.5 is refused and one
  // at 10.6 plays. Refused calls do not lengthen the wait.
  return !_enableTimeInterval || time() - _lastPlayTime > _interval;
}

double BasicAudioSO::time() { return double(engine::Time::time()); }

float BasicAudioSO::volume() const {
  return _volumeType == VolumeType::Ranged ? engine::Random::range(_volume.x, _volume.y) : _volume.x;
}

void BasicAudioSO::resetPitchState() {
  if (engine::AudioSource* current = _source.get()) current->setPitch(1.f);
}

void BasicAudioSO::resetPitchStep() {
  _currentPitchStepIndex = _pitchType == PitchType::Reverse ? pitchStepOneMinus() : 0;
}

void BasicAudioSO::pitchModule() {
  engine::AudioSource* current = _source.get();
  if (!_usePitch) {
    if (current) current->setPitch(1.f);
    return;
  }
  float pitch = 1.f;
  if (_randomPitch) {
    pitch = engine::Random::range(_pitch.x, _pitch.y);
  } else {
    // Tested before the step is used, so the first play after a long enough gap already has the
    // starting pitch.
    if (time() - _pitchResetElapsedTime >= _resetPitchInterval) resetPitchStep();
    resetPitchStepElapsedTime();
    float fraction = std::clamp(float(_currentPitchStepIndex) / float(pitchStepOneMinus()), 0.f, 1.f);
    pitch = _pitch.x + fraction * (_pitch.y - _pitch.x);
    int last = pitchStepOneMinus();
    // With five steps over a range of 1 to 2, Default plays 1, 1.25, 1.5, 1.75 and 2, then goes
    // back to 1 with rewind or holds 2 without. Reverse runs the same values downwards.
    if (_pitchType == PitchType::Default) {
      _currentPitchStepIndex = _pitchRewind ? (_currentPitchStepIndex + 1) % _pitchStep
                                            : std::min(_currentPitchStepIndex + 1, last);
    } else {
      _currentPitchStepIndex = _currentPitchStepIndex - 1 < 0 ? (_pitchRewind ? last : 0) : _currentPitchStepIndex - 1;
    }
  }
  if (current) current->setPitch(pitch);
}

void BasicAudioSO::clipModule() {
  engine::AudioSource* current = _source.get();
  if (!current) return;
  engine::AudioClip* clip = nullptr;
  if (isRandomnessAvailable()) {
    if (_randomnessType == RandomnessType::Random) {
      clip = _clips[std::size_t(engine::Random::range(0, int(_clips.size())))].get();
    } else {
      // Three clips play as 0, 1, 2, 0; a play with no source returns above and uses up no clip.
      clip = _clips[std::size_t(_currentClipIndex)].get();
      _currentClipIndex = (_currentClipIndex + 1) % int(_clips.size());
    }
  } else if (!_clips.empty()) {
    clip = _clips.front().get();
  }
  current->setClip(clip);
}

void BasicAudioSO::audioModule() {
  engine::AudioSource* current = _source.get();
  if (!current) {
    engine::Log::info(kPlayTag + name() + "' AudioSource is null!");
    return;
  }
  if (!current->clip()) engine::Log::info(kPlayTag + name() + "' Clip is null!");
  current->setLoop(_loop);
  current->setVolume(volume());
}

void BasicAudioSO::OnRandomnessTypeChanged(RandomnessType type) {
  if (type == RandomnessType::Sequence) resetClipIndex();
}

void BasicAudioSO::OnPitchTypeChanged(PitchType type) {
  _pitchType = type;
  resetPitchStep();
}

void BasicAudioSO::OnResetPitchState(bool state) {
  if (!state) resetPitchState();
}

void BasicAudioSO::OnResetRandomnessState(bool state) {
  if (!state) resetClipIndex();
}

void BasicAudioSO::OnLoopStateChanged(bool state) {
  if (engine::AudioSource* current = _source.get()) current->setLoop(state);
}

bool BasicAudioSO::hasAnyVolumeWarning() const {
  // A range of 0 to 0.5 gives no warning, since it can still be heard.
  if (_volumeType == VolumeType::Ranged) return _volume.x <= 0.f && _volume.y <= 0.f;
  return _volume.x <= 0.f;
}

// Needs at least 2 steps, as the step fraction divides by the last step index. The reset comes
// last because Reverse starts at that index.
void BasicAudioSO::setSteppedPitch(engine::Vector2 range, int steps, PitchType type, bool rewind, float resetInterval) {
  _usePitch = true;
  _randomPitch = false;
  _pitch = range;
  _pitchStep = steps;
  _pitchType = type;
  _pitchRewind = rewind;
  _resetPitchInterval = resetInterval;
  resetPitchStep();
}

void BasicAudioSO::serialize(engine::Archive& ar) {
  ar("_clips", _clips);
  ar("_volume", _volume);
  ar("_volumeType", _volumeType);
  ar("_loop", _loop);
  ar("_enableTimeInterval", _enableTimeInterval);
  ar("_interval", _interval);
  ar("_usePitch", _usePitch);
  ar("_pitch", _pitch);
  ar("_pitchStep", _pitchStep);
  ar("_resetPitchInterval", _resetPitchInterval);
  ar("_pitchType", _pitchType);
  ar("_pitchRewind", _pitchRewind);
  ar("_randomPitch", _randomPitch);
  ar("_useRandomness", _useRandomness);
  ar("_randomnessType", _randomnessType);
  // Saving ends here, so it leaves the play progress alone.
  if (!ar.loading()) return;
  // One step or none would divide by zero in the step fraction.
  if (_pitchStep < 2) {
    engine::Log::error("[BasicAudioSO] " + ar.context().file + ": _pitchStep " + std::to_string(_pitchStep) +
                       " needs at least 2 steps; using " + std::to_string(kDefaultPitchStep));
    _pitchStep = kDefaultPitchStep;
  }
  // Runs after the step count is settled, because Reverse starts from the last step.
  resetIndexes();
}

}  // namespace Vorn::Audio
