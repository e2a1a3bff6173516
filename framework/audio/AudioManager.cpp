/*
 * Starts, tracks and stops sounds, lending pooled sources to those that come without one. A play
 * call takes a source from the free stack or makes one, lists the asset and source as an element,
 * and lets the asset set the source up and start it through IAudioInternal. Each update drops
 * elements whose source has gone silent and returns pooled sources to the stack. Sources passed in
 * by callers are listed as well but never enter the pool. With the sound setting off or not
 * linked, play calls do nothing.
 */
#include "framework/audio/AudioManager.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "engine/serial/Archive.h"
#include "engine/services/Log.h"
#include "framework/audio/IAudioInternal.h"
#include "framework/events/VornConstantsEvents.h"
#include "framework/extensions/VornExtensions.h"
#include "framework/database/EncryptedDatabase.h"

namespace Vorn::Audio {

namespace {

// Null comes back for a null asset as well as for one without the internal interface, so callers
// need just one check.
IAudioInternal* internalOf(AudioSO* audioSO) { return dynamic_cast<IAudioInternal*>(audioSO); }

}  // namespace

void AudioManager::serialize(engine::Archive& ar) {
  ar("_baseDataSO", _baseDataSO);
  ar("_mixer", _mixer);
  ar("_audioParent", _audioParent);
}

// Replaces the singleton's creation step: the manager never registers and is found by search.
void AudioManager::awake() {
  _playingAudioElements.clear();
  _availableAudioSources.clear();
  _inUseAudioSources.clear();
  std::vector<engine::AudioMixerGroup*> groups;
  if (engine::AudioMixer* mixer = _mixer.get()) groups = mixer->findMatchingGroups(engine::AudioMixer::kMasterGroup);
  // Sources made later get a null output group when none is found here.
  if (groups.empty()) {
    engine::Log::info("[AudioManager::Awake] could not found 'Master' group in audio mixer!");
  } else {
    _masterGroup = groups.front();
  }
  if (!_baseDataSO) engine::Log::error("[AudioManager::Awake] no saved settings (_baseDataSO) linked: nothing will play");
}

void AudioManager::start() {
  if (engine::AudioMixer* mixer = _mixer.get()) mixer->setFloat(ExposedVolumeParam, kMasterVolume);
}

void AudioManager::onEnable() {
  VornExtensions::addListener(this, VornConstants::Events::SETTINGS_SOUND_STATE_CHANED, &AudioManager::onSoundStateChange);
}

void AudioManager::onDisable() {
  stopAllAudio();
  VornExtensions::removeListener(this, VornConstants::Events::SETTINGS_SOUND_STATE_CHANED,
                                 &AudioManager::onSoundStateChange);
}

void AudioManager::update() { prune(); }

bool AudioManager::isSoundOn() const {
  const BaseDataSO* data = _baseDataSO.get();
  return data && data->sound;
}

// Switching on restarts nothing that was stopped. Without linked settings the value is not kept,
// but the stop and the save still happen.
void AudioManager::setIsSoundOn(bool on) {
  if (BaseDataSO* data = _baseDataSO.get()) data->sound = on;
  if (!on) stopAllAudio();
  DB::EncryptedDatabase::SaveGame();
}

void AudioManager::onSoundStateChange(engine::Object*, Event<bool>& eventData) { setIsSoundOn(eventData.data()); }

engine::AudioSource* AudioManager::generateAudioSourceIfNeeded(AudioSO*) {
  engine::AudioSource* source = nullptr;
  // Entries whose source was destroyed are popped and skipped, so the loop ends with a live source
  // or an empty stack.
  while (!source && !_availableAudioSources.empty()) {
    source = _availableAudioSources.back().get();
    _availableAudioSources.pop_back();
  }
  if (!source) {
    engine::GameObject* parent = _audioParent.get();
    source = (parent ? *parent : gameObject()).addComponent<engine::AudioSource>();
    // Set once on a new source, as reused ones keep it; spatial blend differs per sound, so
    // playPooled sets it each time.
    source->setOutputAudioMixerGroup(_masterGroup.get());
    source->setMinDistance(kSourceMinDistance);
    source->setPlayOnAwake(false);
  }
  _inUseAudioSources.emplace_back(source);
  return source;
}

void AudioManager::playPooled(AudioSO* audioSO, float spatialBlend) {
  IAudioInternal* internal = internalOf(audioSO);
  if (!internal) return;
  engine::AudioSource* source = generateAudioSourceIfNeeded(audioSO);
  source->setSpatialBlend(spatialBlend);
  // The asset needs its source before playInternal, since BasicAudioSO sets clip, pitch and volume
  // on its own source. A second play of the same asset overwrites this link, so stop and isPlaying
  // then reach only the newer source. A sound that declines to start leaves its source silent, and
  // the next prune takes it back.
  audioSO->setSource(source);
  addAudioElement(AudioElement(audioSO, source));
  internal->playInternal(source);
}

void AudioManager::play(AudioSO* audioSO, bool mode3D) {
  if (!isSoundOn() || !audioSO) return;
  if (!mode3D) {
    engine::GameObject* parent = _audioParent.get();
    (parent ? parent->transform() : transform()).setPosition(engine::Vector3());
  }
  playPooled(audioSO, mode3D ? 1.f : 0.f);
}

void AudioManager::play3D(AudioSO* audioSO, engine::Vector3) {
  if (!isSoundOn() || !audioSO) return;
  playPooled(audioSO, 1.f);
}

void AudioManager::stop(AudioSO* audioSO) {
  if (!audioSO) return;
  engine::AudioSource* source = audioSO->source();
  if (!source) return;
  // The asset is silenced while it still knows its source; clearing the link first would leave
  // stopInternal nothing to stop.
  if (IAudioInternal* internal = internalOf(audioSO)) internal->stopInternal();
  audioSO->setSource(nullptr);
  if (hasInternalAudioSource(source)) returnPoolAudioSource(source, audioSO);
}

bool AudioManager::isPlaying(AudioSO* audioSO) const {
  engine::AudioSource* source = audioSO ? audioSO->source() : nullptr;
  return source && source->isPlaying();
}

void AudioManager::play(AudioSO* audioSO, engine::AudioSource* audioSource) {
  if (!isSoundOn() || !audioSO || !audioSource) return;
  IAudioInternal* internal = internalOf(audioSO);
  if (!internal) return;
  AudioElement element(audioSO, audioSource);
  // Replaying the same pair keeps a single entry.
  if (!hasAudioElement(element)) addAudioElement(element);
  internal->playInternal(audioSource);
}

void AudioManager::stop(AudioSO* audioSO, engine::AudioSource* audioSource) {
  if (!audioSO || !audioSource || !hasAudioElement(AudioElement(audioSO, audioSource))) return;
  if (IAudioInternal* internal = internalOf(audioSO)) internal->stopInternal();
  if (hasInternalAudioSource(audioSource)) returnPoolAudioSource(audioSource, audioSO);
}

void AudioManager::removeAudioElement(const AudioElement& element) {
  auto found = std::find(_playingAudioElements.begin(), _playingAudioElements.end(), element);
  if (found != _playingAudioElements.end()) _playingAudioElements.erase(found);
}

bool AudioManager::hasAudioElement(const AudioElement& element) const {
  return std::find(_playingAudioElements.begin(), _playingAudioElements.end(), element) != _playingAudioElements.end();
}

bool AudioManager::hasInternalAudioSource(engine::AudioSource* source) const {
  return source && std::any_of(_inUseAudioSources.begin(), _inUseAudioSources.end(),
                               [source](const engine::Ref<engine::AudioSource>& s) { return s.get() == source; });
}

void AudioManager::returnPoolAudioSource(engine::AudioSource* source, AudioSO* audioSO) {
  auto found = std::find_if(_inUseAudioSources.begin(), _inUseAudioSources.end(),
                            [source](const engine::Ref<engine::AudioSource>& s) { return s.get() == source; });
  if (found == _inUseAudioSources.end()) return;
  _inUseAudioSources.erase(found);
  _availableAudioSources.emplace_back(source);
  // If an asset started on source A and then on B, the return of A leaves the asset linked to B.
  if (audioSO && audioSO->source() == source) audioSO->setSource(nullptr);
}

void AudioManager::stopAllAudio() {
  // Elements stay listed until prune finds their sources silent.
  for (const AudioElement& element : std::vector<AudioElement>(_playingAudioElements)) {
    AudioSO* audioSO = element.audioSO.get();
    engine::AudioSource* source = element.audioSource.get();
    if (IAudioInternal* internal = internalOf(audioSO)) internal->stopInternal();
    // stopInternal reaches just the asset's current source, so an older overlapping one is stopped
    // here.
    if (source) source->stop();
    if (hasInternalAudioSource(source)) returnPoolAudioSource(source, audioSO);
  }
}

void AudioManager::prune() {
  // Finished elements are gathered first because erasing from the list during the loop would
  // invalidate its iterators.
  std::vector<AudioElement> finished;
  for (const AudioElement& element : _playingAudioElements) {
    engine::AudioSource* source = element.audioSource.get();
    if (!source || !source->isPlaying()) finished.push_back(element);
  }
  for (const AudioElement& element : finished) {
    removeAudioElement(element);
    engine::AudioSource* source = element.audioSource.get();
    // When two elements share a source, the first return takes it off the in-use list, and this
    // check keeps the second from pushing it on the free stack twice.
    if (hasInternalAudioSource(source)) returnPoolAudioSource(source, element.audioSO.get());
  }
  // Sources destroyed with their object leave the pool.
  std::erase_if(_availableAudioSources, [](const engine::Ref<engine::AudioSource>& s) { return !s; });
  std::erase_if(_inUseAudioSources, [](const engine::Ref<engine::AudioSource>& s) { return !s; });
}

}  // namespace Vorn::Audio
