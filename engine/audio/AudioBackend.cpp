#include "engine/audio/AudioBackend.h"

#include "engine/audio/RecordingAudioBackend.h"

namespace engine {
namespace {

AudioBackend*& boundBackend() {
  static AudioBackend* bound = nullptr;
  return bound;
}

}  // namespace

AudioBackend::~AudioBackend() {
  if (boundBackend() == this) boundBackend() = nullptr;
}

void AudioBackend::bind(AudioBackend* backend) { boundBackend() = backend; }

AudioBackend& AudioBackend::current() {
  if (AudioBackend* bound = boundBackend()) return *bound;
  static RecordingAudioBackend silent(false);
  return silent;
}

}  // namespace engine
