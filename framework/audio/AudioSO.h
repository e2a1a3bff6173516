#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/serial/Asset.h"

namespace Vorn::Audio {

// A sound as game code sees it: played on a source, stopped, rewound.
class AudioSO : public engine::Asset {
 public:
  virtual void play(engine::AudioSource* source) = 0;
  virtual void stop() = 0;
  virtual void resetIndexes() = 0;
  virtual float pitch() = 0;
  virtual void setPitch(float value) = 0;
  virtual bool isLooped() const = 0;
  virtual engine::AudioSource* source() const = 0;
  virtual void setSource(engine::AudioSource* source) = 0;
};

}  // namespace Vorn::Audio
