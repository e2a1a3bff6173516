/*
 * Gets a material's texture through TextureCache, with `loaded` as the holder, and archives the
 * texture's path rather than the texture.
 */
#include "engine/render/Material.h"

#include "engine/render/TextureCache.h"
#include "engine/serial/Archive.h"

namespace engine {

const Texture* Material::resolveTexture(TextureCache* cache) {
  return TextureCache::resolve(loaded, texture, cache);
}

void Material::serialize(Archive& ar) {
  Asset::serialize(ar);
  ar("color", color);
  ar("texture", texture);
  ar("lit", lit);
}

}  // namespace engine
