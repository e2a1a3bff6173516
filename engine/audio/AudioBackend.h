#pragma once

#include <cstdint>

#include "engine/core/ScopedBinding.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"

namespace engine {

class AudioClip;

// One playing channel of a back end; an AudioSource owns at most one.
using VoiceId = std::uint32_t;

enum class VoiceState { Stopped, Playing, Paused };

// Where a voice is heard. Flat voices ignore position and distances.
struct VoicePlacement {
  float spatialBlend = 0.f;  // 0 flat, above 0 positional, attenuation scaled by the blend
  Vector3 position;
  float minDistance = 1.f;
  float maxDistance = 500.f;
  bool operator==(const VoicePlacement&) const = default;
};

// The sound device behind the audio components: OpenAL Soft, or a recording one for tests and
// machines without sound. An Object so components hold it by Ref and notice when it is gone;
// operations on a voice it does not know are ignored.
class AudioBackend : public Object {
 public:
  // The back end AudioSource uses: the bound one (ScopedBinding<AudioBackend>), else a silent
  // recording one, so components work in any test or tool.
  static AudioBackend& current();

  virtual VoiceId createVoice() = 0;
  virtual void destroyVoice(VoiceId voice) = 0;
  // Stops the voice first; null clears it.
  virtual void setClip(VoiceId voice, const AudioClip* clip) = 0;
  // The clip is about to be freed: drop the back end's copy of its samples.
  virtual void releaseClip(ObjectId /*clip*/) {}
  // From the start, also when already playing.
  virtual void play(VoiceId voice) = 0;
  virtual void stop(VoiceId voice) = 0;
  virtual void pause(VoiceId voice) = 0;
  // Only a paused voice resumes.
  virtual void resume(VoiceId voice) = 0;
  virtual void setVolume(VoiceId voice, float volume) = 0;
  virtual void setPitch(VoiceId voice, float pitch) = 0;
  virtual void setLooping(VoiceId voice, bool loop) = 0;
  virtual void setPlacement(VoiceId voice, const VoicePlacement& placement) = 0;
  virtual VoiceState state(VoiceId voice) const = 0;
  // Seconds into the clip.
  virtual float time(VoiceId voice) const = 0;
  virtual void setTime(VoiceId voice, float seconds) = 0;

  virtual void setListener(Vector3 position, float gain) = 0;
  // Once per frame with the real (unscaled) frame time.
  virtual void update(float realDelta) = 0;
};

}  // namespace engine
