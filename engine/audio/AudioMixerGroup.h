#pragma once

#include <string>

#include "engine/core/Object.h"

namespace engine {

class AudioMixer;

// A route inside a mixer that sources output to. Owned by its mixer.
class AudioMixerGroup : public Object {
 public:
  AudioMixerGroup(AudioMixer& mixer, std::string name) : _mixer(mixer), _name(std::move(name)) {}

  const std::string& name() const { return _name; }
  AudioMixer& audioMixer() const { return _mixer; }

 private:
  AudioMixer& _mixer;
  std::string _name;
};

}  // namespace engine
