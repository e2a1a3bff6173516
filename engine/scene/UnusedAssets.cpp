/*
 * Works as a mark and sweep: the ids that live components and loaded assets refer to go into one
 * set, which the sound and clip caches then check their entries against.
 */
#include "engine/scene/UnusedAssets.h"

#include <unordered_set>

#include "engine/audio/AudioClipCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/serial/AssetStore.h"
#include "engine/serial/ReferenceCollector.h"
#include "engine/video/VideoClipCache.h"

namespace engine {

std::vector<std::string> UnusedAssets::release() {
  std::unordered_set<ObjectId> inUse;
  ReferenceCollector collector(inUse);
  for (Component* component : _runtime.findObjectsOfType<Component>(/*includeInactive=*/true))
    collector.collect(*component);
  // Loaded assets count as holders even when no component refers to them; without a store only
  // component references count.
  if (_assets)
    for (Asset* asset : _assets->loadedAssets()) collector.collect(*asset);

  std::vector<std::string> freed;
  auto append = [&freed](std::vector<std::string> paths) { freed.insert(freed.end(), paths.begin(), paths.end()); };
  // Textures get no id set, so that cache judges use by itself.
  if (_caches.textures) append(_caches.textures->releaseUnused());
  if (_caches.sounds) append(_caches.sounds->releaseUnused(inUse));
  if (_caches.clips) append(_caches.clips->releaseUnused(inUse));
  return freed;
}

}  // namespace engine
