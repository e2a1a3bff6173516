/*
 * Turns a name into an owned back end. An unknown name falls through to the OpenAL attempt, and a
 * null from open() ends at the silent recorder, so callers always receive an object.
 */
#include "engine/audio/AudioBackendChoice.h"

#include <string>

#include "engine/audio/OpenAlAudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/services/Log.h"

namespace engine {

std::unique_ptr<AudioBackend> openAudioBackend(std::string_view choice) {
  if (choice == "silent") return std::make_unique<RecordingAudioBackend>(false);
  if (choice != "openal") Log::warning("[Audio] unknown audio back end '" + std::string(choice) + "', using openal");
  if (auto openAl = OpenAlAudioBackend::open()) return openAl;
  Log::warning("[Audio] no sound output; playing silently");
  return std::make_unique<RecordingAudioBackend>(false);
}

}  // namespace engine
