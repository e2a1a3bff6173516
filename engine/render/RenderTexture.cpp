/*
 * Makes a render target as an ordinary texture filled with zero bytes; when setPixels refuses the
 * size, create returns null.
 */
#include "engine/render/RenderTexture.h"

#include <vector>

namespace engine {

std::shared_ptr<RenderTexture> RenderTexture::create(int width, int height) {
  auto texture = std::make_shared<RenderTexture>();
  std::vector<std::uint8_t> blank(width > 0 && height > 0 ? std::size_t(width) * std::size_t(height) * 4 : 0);
  if (!texture->setPixels(width, height, blank)) return nullptr;
  return texture;
}

}  // namespace engine
