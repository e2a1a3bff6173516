#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays a clip on a voice of the current audio back end, created at the first play. Setters
// reach a playing voice at once; the audio system moves positional sources with their transform.
// isPlaying is true right after play and false once a non-looping clip has played out, when
// stopped or paused. A disabled source stops; enabling one with playOnAwake plays its clip.
class AudioSource : public Component {
 public:
  ~AudioSource() override;

  AudioClip* clip() const { return _clip.get(); }
  // Stops the source.
  void setClip(AudioClip* clip);
  float volume() const { return _volume; }
  void setVolume(float volume);  // 0..1
  float pitch() const { return _pitch; }
  void setPitch(float pitch);  // -3..3; the OpenAL back end plays at least 0.01
  bool loop() const { return _loop; }
  void setLoop(bool loop);
  bool mute() const { return _mute; }
  void setMute(bool mute);
  float spatialBlend() const { return _placement.spatialBlend; }
  void setSpatialBlend(float blend);  // 0 flat .. 1 positional
  float minDistance() const { return _placement.minDistance; }
  void setMinDistance(float distance);
  float maxDistance() const { return _placement.maxDistance; }
  void setMaxDistance(float distance);
  bool playOnAwake() const { return _playOnAwake; }
  void setPlayOnAwake(bool play) { _playOnAwake = play; }
  AudioMixerGroup* outputAudioMixerGroup() const { return _output.get(); }
  void setOutputAudioMixerGroup(AudioMixerGroup* group) { _output = group; }

  // From the start of the clip; nothing plays without a clip.
  void play();
  void stop();
  void pause();
  void unPause();
  bool isPlaying() const;
  // Seconds into the clip.
  float time() const;
  void setTime(float seconds);

  // The back end's voice, 0 before the first play or once the back end is gone.
  VoiceId voice() const;
  // Sends the world position to the voice; the audio system calls it every frame.
  void updatePlacement();

  void serialize(Archive& ar) override;

 protected:
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  // The voice on the current back end, made and set up on first use.
  VoiceId ensureVoice();
  AudioBackend* liveBackend() const;
  void releaseVoice();
  float effectiveVolume() const { return _mute ? 0.f : _volume; }

  Ref<AudioClip> _clip;
  float _volume = 1.f;
  float _pitch = 1.f;
  bool _loop = false;
  bool _mute = false;
  bool _playOnAwake = true;
  VoicePlacement _placement;
  Ref<AudioMixerGroup> _output;

  Ref<AudioBackend> _backend;
  VoiceId _voice = 0;
};

}  // namespace engine
