/*
 * Owns opened clips in a map keyed by content path; the raw pointers it lends last only as long as
 * their entries.
 */
#include "engine/video/VideoClipCache.h"

#include "engine/serial/CacheRelease.h"

namespace engine {

VideoClip* VideoClipCache::load(std::string_view contentPath) {
  // The map's transparent comparison finds a string_view without building a string.
  auto found = _clips.find(contentPath);
  if (found == _clips.end()) found = _clips.emplace(std::string(contentPath), VideoClip::load(_root, contentPath)).first;
  return found->second.get();
}

std::vector<std::string> VideoClipCache::releaseUnused(const std::unordered_set<ObjectId>& inUse) {
  return releaseUnusedEntries(_clips, [&inUse](const std::unique_ptr<VideoClip>& clip) { return inUse.contains(clip->id()); });
}

}  // namespace engine
