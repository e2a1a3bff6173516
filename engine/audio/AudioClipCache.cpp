#include "engine/audio/AudioClipCache.h"

#include <cctype>

#include "engine/serial/CacheRelease.h"
#include "engine/services/ContainedPath.h"
#include "engine/services/Log.h"

namespace engine {
namespace {

// Resource paths come from content and code; they must stay inside the content root.
// Resource names are plain, so "." parts are refused as well.
bool safeResourcePath(const std::filesystem::path& path) {
  if (!isContainedPath(path)) return false;
  for (const auto& part : path)
    if (part == ".") return false;
  return true;
}

}  // namespace

AudioClipCache::AudioClipCache(std::filesystem::path contentRoot) : _root(std::move(contentRoot)) {}

AudioClip* AudioClipCache::load(std::string_view resourcePath) {
  auto cached = _clips.find(resourcePath);
  // A null result is stored too, which is what stops a failed path from being read and logged
  // again.
  if (cached == _clips.end()) cached = _clips.emplace(std::string(resourcePath), read(resourcePath)).first;
  return cached->second.get();
}

std::vector<std::string> AudioClipCache::releaseUnused(const std::unordered_set<ObjectId>& inUse) {
  return releaseUnusedEntries(_clips, [&inUse](const std::unique_ptr<AudioClip>& clip) { return inUse.contains(clip->id()); });
}

std::unique_ptr<AudioClip> AudioClipCache::read(std::string_view resourcePath) const {
  std::string quoted(1, '\'');
  quoted.append(resourcePath).push_back('\'');
  std::filesystem::path relative(resourcePath);
  if (!safeResourcePath(relative) || relative.has_extension()) {
    Log::error("[AudioClip::load] refused resource path " + quoted);
    return nullptr;
  }
  std::string folder = relative.begin()->string();
  for (char& c : folder) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::filesystem::path file = _root / folder / relative.lexically_relative(*relative.begin());

  std::unique_ptr<AudioClip> clip;
  std::error_code ec;
  if (std::filesystem::exists(file.string() + ".wav", ec)) {
    clip = AudioClip::fromWavFile(file.string() + ".wav");
  } else if (std::filesystem::exists(file.string() + ".ogg", ec)) {
    clip = AudioClip::fromOggFile(file.string() + ".ogg");
  } else {
    Log::error("[AudioClip::load] no audio clip at " + quoted + " (" + file.string() + ".wav or .ogg)");
    return nullptr;
  }
  // A file that is there but cannot be decoded (logged) plays as silence, so what names it still
  // loads: a broken sound costs its effect, not the scene.
  if (!clip) clip = std::make_unique<AudioClip>();
  clip->setName(relative.filename().string());
  return clip;
}

}  // namespace engine
