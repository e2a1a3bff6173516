/*
 * Declares a sound asset with two faces: game code plays it through AudioSO, while the audio
 * manager drives it through IAudioInternal. Its data falls in two groups: designer fields, and
 * running state made of a clip index, a pitch step index and two clock stamps. The inline designer
 * setters write only the first group, so changing a rule between plays does not restart a clip or
 * pitch sequence.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "framework/audio/AudioSO.h"
#include "framework/audio/IAudioInternal.h"

namespace Vorn::Audio {

// A sound effect: its clips and the rules of one play (volume, loop, replay gate, pitch steps or
// random pitch, clip choice). Indexes and times are shared by every play of the asset.
class BasicAudioSO : public AudioSO, public IAudioInternal {
 public:
  // The enumerators carry explicit numbers, so reordering them in the source leaves their values
  // unchanged.
  enum class VolumeType : std::int32_t { Default = 0, Ranged = 1 };
  enum class RandomnessType : std::int32_t { Sequence = 0, Random = 1 };
  enum class PitchType : std::int32_t { Default = 0, Reverse = 1 };

  static constexpr std::string_view kNullAudioFileMessage = "Audio reference cannot be null!";
  static constexpr std::string_view kAudioClipListCannotBeEmpty = "Must have at least one audio";

  void play(engine::AudioSource* source) override;
  void stop() override;
  void resetIndexes() override;
  float pitch() override;
  void setPitch(float value) override;
  bool isLooped() const override { return _loop; }
  engine::AudioSource* source() const override { return _source.get(); }
  void setSource(engine::AudioSource* source) override { _source = source; }

  void playInternal(engine::AudioSource* source) override;
  void stopInternal() override;

  // Editor callbacks and checks.
  void OnVolumeTypeChanged() {}
  void OnRandomnessTypeChanged(RandomnessType type);
  void OnPitchTypeChanged(PitchType type);
  void OnResetPitchState(bool state);
  void OnResetRandomnessState(bool state);
  void OnLoopStateChanged(bool state);
  // Static and given the list as an argument, so it can judge a list that is not the asset's own.
  static bool ValidateMustHaveAtLeastOneAudio(const std::vector<engine::Ref<engine::AudioClip>>& clips) {
    return !clips.empty();
  }
  // Uses the same threshold as isRandomnessAvailable(): with one clip there is nothing to choose
  // between.
  bool ValidateIfMultipleAudioClipAvailable() const { return _clips.size() > 1; }
  bool hasAnyVolumeWarning() const;

  // Designer values, for code that builds assets (tests, tools).
  std::vector<engine::Ref<engine::AudioClip>>& clips() { return _clips; }
  void setVolume(engine::Vector2 volume, VolumeType type) { _volume = volume, _volumeType = type; }
  void setLoop(bool loop) { _loop = loop; }
  void setInterval(bool enabled, float interval) { _enableTimeInterval = enabled, _interval = interval; }
  void setSteppedPitch(engine::Vector2 range, int steps, PitchType type, bool rewind, float resetInterval = 2.f);
  // Switches pitch on as well as making it random. The step count, pitch type and rewind flag keep
  // their values.
  void setRandomPitch(engine::Vector2 range) { _usePitch = true, _randomPitch = true, _pitch = range; }
  void setRandomness(bool use, RandomnessType type) { _useRandomness = use, _randomnessType = type; }
  int pitchStepIndex() const { return _currentPitchStepIndex; }
  int clipIndex() const { return _currentClipIndex; }

  void serialize(engine::Archive& ar) override;

 private:
  static constexpr int kDefaultPitchStep = 10;

  bool isAvailableToPlay() const;
  static double time();
  float volume() const;
  // The designer flag alone is not enough: with zero or one clip this is false even when
  // _useRandomness is set.
  bool isRandomnessAvailable() const { return _useRandomness && _clips.size() > 1; }
  // Index of the last pitch step, as steps count from 0: the default 10 steps run from 0 to 9.
  int pitchStepOneMinus() const { return _pitchStep - 1; }
  void resetPitchState();
  void resetClipIndex() { _currentClipIndex = 0; }
  void resetPitchStep();
  // Stores the current clock value, not zero, so the field holds a moment and the elapsed time is
  // now minus it.
  void resetPitchStepElapsedTime() { _pitchResetElapsedTime = time(); }
  void pitchModule();
  void clipModule();
  void audioModule();

  std::vector<engine::Ref<engine::AudioClip>> _clips;
  engine::Vector2 _volume{1.f, 1.f};
  VolumeType _volumeType = VolumeType::Default;
  bool _loop = false;
  bool _enableTimeInterval = false;
  float _interval = 0.05f;
  bool _usePitch = false;
  engine::Vector2 _pitch{0.5f, 1.f};
  int _pitchStep = kDefaultPitchStep;
  float _resetPitchInterval = 2.f;
  PitchType _pitchType = PitchType::Default;
  bool _pitchRewind = false;
  bool _randomPitch = false;
  bool _useRandomness = false;
  RandomnessType _randomnessType = RandomnessType::Sequence;
  engine::Ref<engine::AudioSource> _source;
  int _currentClipIndex = 0;
  int _currentPitchStepIndex = 0;
  // Minus infinity stands for "not yet": now minus it is infinite, which exceeds any finite
  // interval. Double matters too, since a float clock past 524288 moves in steps of 0.0625,
  // coarser than the default interval of 0.05.
  double _lastPlayTime = -std::numeric_limits<double>::infinity();
  double _pitchResetElapsedTime = -std::numeric_limits<double>::infinity();
};

}  // namespace Vorn::Audio
