/*
 * Looks a clip up by content path and loads it on a miss; the map keeps ownership of the result.
 */
#include "engine/video/VideoClipCache.h"

namespace engine {

VideoClip* VideoClipCache::load(std::string_view contentPath) {
  auto found = _clips.find(contentPath);
  if (found == _clips.end()) found = _clips.emplace(std::string(contentPath), VideoClip::load(_root, contentPath)).first;
  return found->second.get();
}

}  // namespace engine
