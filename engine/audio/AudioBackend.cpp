/*
 * Without a bound back end, callers share one function-local silent recorder, built on first need.
 */
#include "engine/audio/AudioBackend.h"

#include "engine/audio/RecordingAudioBackend.h"

namespace engine {

AudioBackend& AudioBackend::current() {
  if (AudioBackend* bound = ScopedBinding<AudioBackend>::current()) return *bound;
  static RecordingAudioBackend silent(false);
  return silent;
}

}  // namespace engine
