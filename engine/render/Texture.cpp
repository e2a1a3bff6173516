#include "engine/render/Texture.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <string>

#include "engine/services/Log.h"

namespace engine {

namespace {

bool validSize(int width, int height, std::size_t bytes) {
  return width > 0 && height > 0 && bytes == std::size_t(width) * std::size_t(height) * 4;
}

}  // namespace

std::shared_ptr<Texture> Texture::fromPixels(int width, int height, std::span<const std::uint8_t> rgba) {
  auto texture = std::make_shared<Texture>();
  if (!texture->setPixels(width, height, rgba)) return nullptr;
  return texture;
}

bool Texture::setPixels(int width, int height, std::span<const std::uint8_t> rgba) {
  if (!validSize(width, height, rgba.size())) {
    Log::error("Texture: " + std::to_string(rgba.size()) + " bytes do not make a " + std::to_string(width) + "x" +
               std::to_string(height) + " RGBA picture");
    return false;
  }
  _width = width;
  _height = height;
  _pixels.assign(rgba.begin(), rgba.end());
  ++_version;
  return true;
}

std::shared_ptr<Texture> Texture::loadPng(const std::filesystem::path& file) {
  int width = 0;
  int height = 0;
  int channels = 0;
  stbi_uc* data = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
  if (!data) {
    Log::error("Texture: cannot load \"" + file.string() + "\": " + stbi_failure_reason());
    return nullptr;
  }
  auto texture = fromPixels(width, height, {data, std::size_t(width) * std::size_t(height) * 4});
  stbi_image_free(data);
  return texture;
}

bool writePng(const std::filesystem::path& file, int width, int height, std::span<const std::uint8_t> rgba) {
  if (!validSize(width, height, rgba.size())) {
    Log::error("writePng: the pixel buffer does not match its size");
    return false;
  }
  if (!stbi_write_png(file.string().c_str(), width, height, 4, rgba.data(), width * 4)) {
    Log::error("writePng: cannot write \"" + file.string() + "\"");
    return false;
  }
  return true;
}

}  // namespace engine
