/*
 * Maps content paths to shared textures, reading a file only on a path's first load. Callers keep
 * the pointer in their own slot through resolve, and those copies tell releaseUnused what is still
 * in use.
 */
#include "engine/render/TextureCache.h"

#include "engine/serial/CacheRelease.h"
#include "engine/services/ContainedPath.h"
#include "engine/services/Log.h"

namespace engine {

std::shared_ptr<Texture> TextureCache::load(std::string_view contentPath) {
  if (auto found = _textures.find(contentPath); found != _textures.end()) return found->second;
  std::shared_ptr<Texture> texture;
  std::filesystem::path relative{std::string(contentPath)};
  if (isContainedPath(relative))
    texture = Texture::loadPng(_root / relative);
  else
    Log::error("TextureCache: \"" + std::string(contentPath) + "\" is not a path inside the content folder");
  // Null is stored too, so a failed path is found above next time without another read or log
  // line.
  _textures.emplace(std::string(contentPath), texture);
  return texture;
}

const Texture* TextureCache::resolve(std::shared_ptr<Texture>& slot, std::string_view contentPath,
                                     TextureCache* cache) {
  // A filled slot is returned as it is, even if contentPath has changed since.
  if (!slot && cache && !contentPath.empty()) slot = cache->load(contentPath);
  return slot.get();
}

std::vector<std::string> TextureCache::releaseUnused() {
  // Sprites and materials share the cache's pointer: a picture nobody holds has only this one.
  return releaseUnusedEntries(_textures, [](const std::shared_ptr<Texture>& texture) { return texture.use_count() > 1; });
}

}  // namespace engine
