#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

enum class AudioCallKind { Clip, Play, Stop, Pause, Resume, Volume, Pitch, Loop, Time };

// One call a voice received; value carries the volume, pitch, loop flag (0/1) or time.
struct AudioCall {
  AudioCallKind kind;
  VoiceId voice;
  float value = 0.f;
  std::string clip;  // the clip's name for Clip calls
  bool operator==(const AudioCall&) const = default;
};

// Plays nothing: records every call in order and runs each voice's clock on update, so a
// non-looping voice stops when its clip has played out (at its pitch) and a looping one wraps.
class RecordingAudioBackend : public AudioBackend {
 public:
  struct Voice {
    std::string clip;        // name; the voice keeps no pointer to the clip
    float clipLength = 0.f;  // seconds; 0 when there is no clip
    VoiceState state = VoiceState::Stopped;
    float volume = 1.f;
    float pitch = 1.f;
    bool loop = false;
    float time = 0.f;
    VoicePlacement placement;
  };

  // recording false: a stand-in for a missing device, so a long run keeps no call log.
  explicit RecordingAudioBackend(bool recording = true) : _recording(recording) {}

  VoiceId createVoice() override;
  void destroyVoice(VoiceId voice) override;
  void setClip(VoiceId voice, const AudioClip* clip) override;
  void play(VoiceId voice) override;
  void stop(VoiceId voice) override;
  void pause(VoiceId voice) override;
  void resume(VoiceId voice) override;
  void setVolume(VoiceId voice, float volume) override;
  void setPitch(VoiceId voice, float pitch) override;
  void setLooping(VoiceId voice, bool loop) override;
  void setPlacement(VoiceId voice, const VoicePlacement& placement) override;
  VoiceState state(VoiceId voice) const override;
  float time(VoiceId voice) const override;
  void setTime(VoiceId voice, float seconds) override;
  void setListener(Vector3 position, float gain) override;
  void update(float realDelta) override;

  const std::vector<AudioCall>& calls() const { return _calls; }
  void clearCalls() { _calls.clear(); }
  // Null for a voice that does not exist.
  const Voice* voice(VoiceId voice) const;
  std::size_t voiceCount() const { return _voices.size(); }
  Vector3 listenerPosition() const { return _listenerPosition; }
  float listenerGain() const { return _listenerGain; }

 private:
  Voice* find(VoiceId voice);
  void record(AudioCallKind kind, VoiceId voice, float value = 0.f, std::string clip = {});

  std::map<VoiceId, Voice> _voices;
  VoiceId _nextVoice = 1;
  std::vector<AudioCall> _calls;
  bool _recording;
  Vector3 _listenerPosition;
  float _listenerGain = 1.f;
};

}  // namespace engine
