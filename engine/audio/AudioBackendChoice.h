#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The back end chosen at start-up: "openal" (OpenAL Soft; when it opens nothing, a silent
// stand-in so the game still runs) or "silent" (the recording back end without its log).
// Any other name is logged and treated as "openal".
std::unique_ptr<AudioBackend> openAudioBackend(std::string_view choice);

}  // namespace engine
