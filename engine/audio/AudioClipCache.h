#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/ScopedBinding.h"

namespace engine {

// Loads clips by resource path once per run. "Audio/Jump" is content/audio/Jump.wav, or .ogg when
// there is no WAV: the path's first folder in lower case under the content root, no extension.
// A path that fails to load is remembered, so it logs once; a file that is there but cannot be
// decoded gives a silent clip.
class AudioClipCache {
 public:
  explicit AudioClipCache(std::filesystem::path contentRoot);
  AudioClipCache(const AudioClipCache&) = delete;
  AudioClipCache& operator=(const AudioClipCache&) = delete;

  // AudioClip::load reads the bound cache; the app binds the one it owns
  // (ScopedBinding<AudioClipCache>).
  static AudioClipCache* bound() { return ScopedBinding<AudioClipCache>::current(); }

  AudioClip* load(std::string_view resourcePath);

  // Frees the clips whose ids are not in `inUse` (a later load reads the file again); the
  // resource paths of what went. Failed paths stay remembered.
  std::vector<std::string> releaseUnused(const std::unordered_set<ObjectId>& inUse);

 private:
  std::unique_ptr<AudioClip> read(std::string_view resourcePath) const;

  std::filesystem::path _root;
  std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> _clips;
};

}  // namespace engine
