#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/video/VideoClip.h"

namespace engine {

// Opens clips by content path ("video/Drill.mkv") once per run, so content files can name them
// (hand load to AssetStore::addProvider("video/", ...)). A path that fails is remembered, so it
// logs once.
class VideoClipCache {
 public:
  explicit VideoClipCache(std::filesystem::path contentRoot) : _root(std::move(contentRoot)) {}

  // Null when the file is missing; a clip without pictures when it is unreadable (VideoClip::load).
  VideoClip* load(std::string_view contentPath);

  // As AudioClipCache::releaseUnused.
  std::vector<std::string> releaseUnused(const std::unordered_set<ObjectId>& inUse);

 private:
  std::filesystem::path _root;
  std::map<std::string, std::unique_ptr<VideoClip>, std::less<>> _clips;
};

}  // namespace engine
