#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/serial/Asset.h"

namespace engine {

// The output mix: one group, "Master", and one exposed parameter, "MasterVolume", in decibels
// (-80 is silence, 0 unchanged, up to +20). The audio system applies it as the listener's gain.
class AudioMixer : public Asset {
 public:
  static constexpr std::string_view kMasterGroup = "Master";
  static constexpr std::string_view kMasterVolume = "MasterVolume";
  static constexpr float kMinDecibels = -80.f;
  static constexpr float kMaxDecibels = 20.f;

  AudioMixer();

  // Groups whose path starts with subPath ("Master" finds the master group; "" finds all).
  std::vector<AudioMixerGroup*> findMatchingGroups(std::string_view subPath) const;
  AudioMixerGroup& masterGroup() const { return *_master; }

  // False, changing nothing, for a parameter the mixer does not expose. Decibels are clamped.
  bool setFloat(std::string_view name, float value);
  bool getFloat(std::string_view name, float& value) const;

  // The linear gain of MasterVolume.
  float masterGain() const { return decibelsToGain(_masterVolume); }
  static float decibelsToGain(float decibels);

  void serialize(Archive& ar) override;

 private:
  std::unique_ptr<AudioMixerGroup> _master;
  float _masterVolume = 0.f;
};

}  // namespace engine
