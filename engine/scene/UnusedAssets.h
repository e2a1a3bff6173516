#pragma once

#include <string>
#include <vector>

#include "engine/core/ScopedBinding.h"

namespace engine {

class AssetStore;
class AudioClipCache;
class SceneRuntime;
class TextureCache;
class VideoClipCache;

// Frees the cached assets nothing uses any more: pictures no sprite or material holds, sounds
// and clips that no component (active or not) and no loaded asset references. A later load
// reads the file again. The app binds the one that knows its caches (ScopedBinding<UnusedAssets>).
class UnusedAssets {
 public:
  struct Caches {
    TextureCache* textures = nullptr;
    AudioClipCache* sounds = nullptr;
    VideoClipCache* clips = nullptr;
  };

  UnusedAssets(SceneRuntime& runtime, AssetStore* assets, Caches caches)
      : _runtime(runtime), _assets(assets), _caches(caches) {}

  static UnusedAssets* bound() { return ScopedBinding<UnusedAssets>::current(); }

  // The content paths of what was freed.
  std::vector<std::string> release();

 private:
  SceneRuntime& _runtime;
  AssetStore* _assets;
  Caches _caches;
};

}  // namespace engine
