#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

// Pictures by content path ("pictures/ball.png"), each loaded once per run. A missing or broken
// file is logged once and reads as null from then on.
class TextureCache {
 public:
  explicit TextureCache(std::filesystem::path contentRoot) : _root(std::move(contentRoot)) {}

  // contentPath is relative to the content root; absolute paths and ".." are refused (logged).
  std::shared_ptr<Texture> load(std::string_view contentPath);

  // slot, filled from cache on first use when only the content path is known; may be null.
  static const Texture* resolve(std::shared_ptr<Texture>& slot, std::string_view contentPath, TextureCache* cache);

  // Frees the pictures only this cache holds (a later load reads the file again); the content
  // paths of what went. Failed paths stay remembered.
  std::vector<std::string> releaseUnused();

 private:
  std::filesystem::path _root;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> _textures;
};

}  // namespace engine
