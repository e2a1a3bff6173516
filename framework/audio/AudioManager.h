#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/scene/GameObject.h"
#include "framework/audio/AudioElement.h"
#include "framework/audio/AudioSO.h"
#include "framework/app/BaseSingleton.h"
#include "framework/events/Event.h"
#include "framework/data/BaseDataSO.h"

namespace Vorn::Audio {

// Plays sound assets on pooled sources (components of one parent object, routed to the mixer's
// "Master" group), takes sources back once they stop, and obeys the saved sound switch.
//
// Safety over the first design: a pooled source taken back also leaves its asset, so a later
// stop or query of that asset never reaches a source another sound has taken; stopping
// everything stops every listed source, not only each asset's latest; the sound switch is saved.
class AudioManager : public BaseSingleton<AudioManager> {
 public:
  static constexpr std::string_view ExposedVolumeParam = "MasterVolume";
  static constexpr float kSourceMinDistance = 80.f;
  static constexpr float kMasterVolume = 10.f;

  void play(AudioSO* audioSO, bool mode3D);
  void play3D(AudioSO* audioSO, engine::Vector3 position);
  void stop(AudioSO* audioSO);
  bool isPlaying(AudioSO* audioSO) const;
  void play(AudioSO* audioSO, engine::AudioSource* audioSource);
  void stop(AudioSO* audioSO, engine::AudioSource* audioSource);

  bool isSoundOn() const;
  // Off stops every sound; either way the setting is saved.
  void setIsSoundOn(bool on);

  std::size_t pooledSourceCount() const { return _availableAudioSources.size() + _inUseAudioSources.size(); }
  std::size_t availableSourceCount() const { return _availableAudioSources.size(); }
  std::size_t playingElementCount() const { return _playingAudioElements.size(); }

  void serialize(engine::Archive& ar) override;

 protected:
  void awake() override;
  void start() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  engine::AudioSource* generateAudioSourceIfNeeded(AudioSO* audioSO);
  void addAudioElement(const AudioElement& element) { _playingAudioElements.push_back(element); }
  void removeAudioElement(const AudioElement& element);
  bool hasAudioElement(const AudioElement& element) const;
  bool hasInternalAudioSource(engine::AudioSource* source) const;
  // Back to the free stack; the asset that last played on it lets go of it.
  void returnPoolAudioSource(engine::AudioSource* source, AudioSO* audioSO);
  void stopAllAudio();
  void prune();
  void playPooled(AudioSO* audioSO, float spatialBlend);
  void onSoundStateChange(engine::Object* sender, Event<bool>& eventData);

  engine::Ref<BaseDataSO> _baseDataSO;
  engine::Ref<engine::AudioMixer> _mixer;
  // The object that carries the pooled sources (content references objects, not transforms).
  engine::Ref<engine::GameObject> _audioParent;
  engine::Ref<engine::AudioMixerGroup> _masterGroup;
  std::vector<AudioElement> _playingAudioElements;
  std::vector<engine::Ref<engine::AudioSource>> _availableAudioSources;  // a stack: the back is the top
  std::vector<engine::Ref<engine::AudioSource>> _inUseAudioSources;
};

}  // namespace Vorn::Audio
