/*
 * Maps voices and clips onto OpenAL sources and buffers through two tables. A call for a voice
 * looks up its source first, and an unknown voice yields 0, which leaves OpenAL untouched. Clips
 * are uploaded when a voice is first given them, and later voices share that buffer. The calls
 * here act on whichever OpenAL context is current, which open() sets before it hands the back end
 * out. With loopback output, sound advances only as update() pulls frames.
 */
#include "engine/audio/OpenAlAudioBackend.h"

#include <algorithm>

#include <al.h>
#include <alc.h>
#include <alext.h>

#include "engine/audio/AudioClip.h"
#include "engine/services/Log.h"

namespace engine {
namespace {

// Frequency and channel count go into the loopback context's attributes and also size the scratch
// buffer, so both uses must agree.
constexpr int kLoopbackFrequency = 22050;
constexpr int kLoopbackChannels = 2;
// A stalled frame must not make the loopback render minutes of silence at once.
constexpr double kMaxLoopbackFrames = kLoopbackFrequency;
// OpenAL refuses pitches at or below zero; reversed play is not supported.
constexpr float kMinimumPitch = 0.01f;

// Negates z to change handedness: (1, 2, 3) becomes (1, 2, -3). Sources and the listener both pass
// through here, so their relative positions stay consistent.
void toOpenAl(Vector3 position, ALfloat out[3]) {
  out[0] = position.x;
  out[1] = position.y;
  out[2] = -position.z;
}

}  // namespace

std::unique_ptr<OpenAlAudioBackend> OpenAlAudioBackend::open() {
  std::unique_ptr<OpenAlAudioBackend> backend(new OpenAlAudioBackend());
  backend->_device = alcOpenDevice(nullptr);
  if (backend->_device) {
    const ALCchar* name = alcGetString(backend->_device, ALC_DEVICE_SPECIFIER);
    backend->_deviceName = name ? name : "";
    backend->_context = alcCreateContext(backend->_device, nullptr);
  } else if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
    // Extension functions are looked up at run time; the device is opened only when both are
    // found, since a loopback device without the render call could not advance.
    auto openLoopback =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    backend->_device = openLoopback && render ? openLoopback(nullptr) : nullptr;
    if (backend->_device) {
      // Signed 16-bit stereo matches the int16 scratch buffer that update() renders into; the
      // final 0 ends the list.
      const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
                                   ALC_FREQUENCY, kLoopbackFrequency, 0};
      backend->_context = alcCreateContext(backend->_device, attributes);
      backend->_renderLoopback = render;
      backend->_deviceName = "loopback";
    }
  }
  // Also reached when a device opened but its context failed; the destructor then closes that
  // device as the pointer goes out of scope.
  if (!backend->_context) {
    Log::warning("[Audio] OpenAL opened no sound device and no loopback output");
    return nullptr;
  }
  alcMakeContextCurrent(backend->_context);
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  Log::info("[Audio] OpenAL output: " + backend->_deviceName);
  return backend;
}

OpenAlAudioBackend::~OpenAlAudioBackend() {
  // Sources go before buffers, because OpenAL refuses to delete a buffer still attached to a
  // source. Both need the context, so it is destroyed after them, and the device last.
  for (auto& [voice, source] : _sources) alDeleteSources(1, &source);
  for (auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
  if (_context) {
    if (alcGetCurrentContext() == _context) alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
  }
  if (_device) alcCloseDevice(_device);
}

unsigned OpenAlAudioBackend::source(VoiceId voice) const {
  auto found = _sources.find(voice);
  return found == _sources.end() ? 0u : found->second;
}

unsigned OpenAlAudioBackend::buffer(const AudioClip& clip) {
  // A refused clip is stored as 0 and found here too, so it is logged once and not uploaded again
  // until releaseClip() forgets it.
  if (auto found = _buffers.find(clip.id()); found != _buffers.end()) return found->second;
  ALuint made = 0;
  // Clears any error left by an earlier call, so the check below reports only this upload.
  alGetError();
  alGenBuffers(1, &made);
  const auto data = clip.data();
  alBufferData(made, clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, data.data(),
               static_cast<ALsizei>(data.size_bytes()), clip.frequency());
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &made);
    Log::error("[Audio] OpenAL refused the clip '" + clip.name() + "'");
    made = 0;
  }
  _buffers.emplace(clip.id(), made);
  return made;
}

VoiceId OpenAlAudioBackend::createVoice() {
  ALuint made = 0;
  alGetError();
  alGenSources(1, &made);
  if (alGetError() != AL_NO_ERROR) {
    Log::error("[Audio] OpenAL has no more sources");
    return 0;
  }
  // Ids start at 1 and are not reused, which keeps 0 free to mean failure and stops an old id from
  // reaching a newer voice.
  VoiceId voice = _nextVoice++;
  _sources.emplace(voice, made);
  return voice;
}

void OpenAlAudioBackend::destroyVoice(VoiceId voice) {
  if (ALuint s = source(voice)) {
    alDeleteSources(1, &s);
    _sources.erase(voice);
  }
}

void OpenAlAudioBackend::setClip(VoiceId voice, const AudioClip* clip) {
  ALuint s = source(voice);
  if (!s) return;
  // OpenAL rejects a buffer change on a playing or paused source, so the voice stops first. A null
  // or empty clip attaches buffer 0, which leaves the source silent.
  alSourceStop(s);
  const ALuint b = clip && clip->samples() > 0 ? buffer(*clip) : 0;
  alSourcei(s, AL_BUFFER, static_cast<ALint>(b));
}

void OpenAlAudioBackend::releaseClip(ObjectId clip) {
  auto found = _buffers.find(clip);
  if (found == _buffers.end()) return;
  if (found->second) alDeleteBuffers(1, &found->second);
  _buffers.erase(found);
}

void OpenAlAudioBackend::play(VoiceId voice) {
  if (ALuint s = source(voice)) alSourcePlay(s);
}

void OpenAlAudioBackend::stop(VoiceId voice) {
  if (ALuint s = source(voice)) alSourceStop(s);
}

void OpenAlAudioBackend::pause(VoiceId voice) {
  if (ALuint s = source(voice)) alSourcePause(s);
}

void OpenAlAudioBackend::resume(VoiceId voice) {
  // Limited to paused voices because alSourcePlay would restart a playing source from its
  // beginning and start a stopped one.
  if (state(voice) == VoiceState::Paused) alSourcePlay(source(voice));
}

void OpenAlAudioBackend::setVolume(VoiceId voice, float volume) {
  if (ALuint s = source(voice)) alSourcef(s, AL_GAIN, std::max(volume, 0.f));
}

void OpenAlAudioBackend::setPitch(VoiceId voice, float pitch) {
  if (ALuint s = source(voice)) alSourcef(s, AL_PITCH, std::max(pitch, kMinimumPitch));
}

void OpenAlAudioBackend::setLooping(VoiceId voice, bool loop) {
  if (ALuint s = source(voice)) alSourcei(s, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenAlAudioBackend::setPlacement(VoiceId voice, const VoicePlacement& placement) {
  ALuint s = source(voice);
  if (!s) return;
  // A flat voice sits at the listener: its position is relative, at the origin, with no rolloff.
  // Otherwise the blend becomes the rolloff factor. With minDistance 1 and a source 3 away, blend
  // 1 gives a gain of 1 / (1 + 2) = 0.33, and blend 0.5 gives 1 / (1 + 0.5 * 2) = 0.5.
  const bool flat = placement.spatialBlend <= 0.f;
  ALfloat position[3] = {0.f, 0.f, 0.f};
  if (!flat) toOpenAl(placement.position, position);
  alSourcei(s, AL_SOURCE_RELATIVE, flat ? AL_TRUE : AL_FALSE);
  alSourcefv(s, AL_POSITION, position);
  alSourcef(s, AL_ROLLOFF_FACTOR, flat ? 0.f : std::min(placement.spatialBlend, 1.f));
  alSourcef(s, AL_REFERENCE_DISTANCE, std::max(placement.minDistance, 0.f));
  alSourcef(s, AL_MAX_DISTANCE, std::max(placement.maxDistance, placement.minDistance));
}

VoiceState OpenAlAudioBackend::state(VoiceId voice) const {
  ALuint s = source(voice);
  if (!s) return VoiceState::Stopped;
  // A source that has not played yet is in OpenAL's initial state, which falls through to Stopped.
  ALint value = AL_STOPPED;
  alGetSourcei(s, AL_SOURCE_STATE, &value);
  if (value == AL_PLAYING) return VoiceState::Playing;
  if (value == AL_PAUSED) return VoiceState::Paused;
  return VoiceState::Stopped;
}

float OpenAlAudioBackend::time(VoiceId voice) const {
  ALuint s = source(voice);
  ALfloat seconds = 0.f;
  if (s) alGetSourcef(s, AL_SEC_OFFSET, &seconds);
  return seconds;
}

void OpenAlAudioBackend::setTime(VoiceId voice, float seconds) {
  if (ALuint s = source(voice)) alSourcef(s, AL_SEC_OFFSET, std::max(seconds, 0.f));
}

void OpenAlAudioBackend::setListener(Vector3 position, float gain) {
  ALfloat p[3];
  toOpenAl(position, p);
  alListenerfv(AL_POSITION, p);
  alListenerf(AL_GAIN, std::max(gain, 0.f));
}

void OpenAlAudioBackend::update(float realDelta) {
  if (!_renderLoopback) return;
  // The fraction of a frame carries over, so rounding does not slow the clock: 0.016 s adds 352.8
  // frames, of which 352 are rendered and 0.8 waits. A 5 s stall is cut to 22050 frames, one
  // second.
  _loopbackBacklog = std::min(_loopbackBacklog + static_cast<double>(realDelta) * kLoopbackFrequency, kMaxLoopbackFrames);
  const int frames = static_cast<int>(_loopbackBacklog);
  if (frames <= 0) return;
  _loopbackBacklog -= frames;
  _scratch.resize(static_cast<std::size_t>(frames) * kLoopbackChannels);
  _renderLoopback(_device, _scratch.data(), frames);
}

}  // namespace engine
