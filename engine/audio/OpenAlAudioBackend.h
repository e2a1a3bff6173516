#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/ObjectId.h"

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace engine {

// OpenAL Soft. Opens the default device; where none opens (no sound card, CI with
// ALSOFT_DRIVERS=null) it falls back to OpenAL Soft's loopback output, rendered and discarded
// on each update, so voices keep real time and the same code runs everywhere.
// Positions are the game's left-handed coordinates; OpenAL's right-handed z is their negation.
class OpenAlAudioBackend : public AudioBackend {
 public:
  // Null, logged, when OpenAL can open neither a device nor a loopback output.
  static std::unique_ptr<OpenAlAudioBackend> open();
  ~OpenAlAudioBackend() override;

  bool loopback() const { return _renderLoopback != nullptr; }
  const std::string& deviceName() const { return _deviceName; }

  VoiceId createVoice() override;
  void destroyVoice(VoiceId voice) override;
  void setClip(VoiceId voice, const AudioClip* clip) override;
  void releaseClip(ObjectId clip) override;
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

 private:
  using RenderSamples = void (*)(ALCdevice_struct* device, void* buffer, int frames);

  OpenAlAudioBackend() = default;
  // The OpenAL source of a voice, 0 when unknown.
  unsigned source(VoiceId voice) const;
  // Uploads a clip once; 0 when it cannot be uploaded.
  unsigned buffer(const AudioClip& clip);

  ALCdevice_struct* _device = nullptr;
  ALCcontext_struct* _context = nullptr;
  std::string _deviceName;
  RenderSamples _renderLoopback = nullptr;
  double _loopbackBacklog = 0.0;  // frames owed to the loopback output
  std::vector<std::int16_t> _scratch;

  std::unordered_map<VoiceId, unsigned> _sources;
  std::unordered_map<ObjectId, unsigned> _buffers;
  VoiceId _nextVoice = 1;
};

}  // namespace engine
