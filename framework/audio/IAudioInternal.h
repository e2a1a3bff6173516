#pragma once

#include "engine/audio/AudioSource.h"

namespace Vorn::Audio {

// The side of a sound that only the audio manager calls.
class IAudioInternal {
 public:
  virtual ~IAudioInternal() = default;
  virtual void playInternal(engine::AudioSource* source) = 0;
  virtual void stopInternal() = 0;
};

}  // namespace Vorn::Audio
