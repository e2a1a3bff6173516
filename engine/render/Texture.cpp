/*
 * Moves pictures between raw pixels, Texture objects and PNG bytes, at four bytes a pixel in
 * memory. Both ways in meet at setPixels: loadPng decodes a file and passes the buffer to
 * fromPixels, which fills a new Texture through it. On the way out, writePng gets its bytes from
 * encodePng and touches the disk only once the whole picture is encoded.
 */
#include "engine/render/Texture.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <climits>
#include <string>

#include "engine/services/AtomicFile.h"
#include "engine/services/Log.h"

namespace engine {

namespace {

// The signs are tested first because the casts would hide them: -2 x -3 wraps round to 6 and would
// accept 24 bytes. Casting before multiplying keeps a size like 30000x30000x4 from overflowing
// int.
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
  // Moves on even when the new bytes equal the old ones; a refused buffer returned above, leaving
  // it unchanged.
  ++_version;
  return true;
}

std::shared_ptr<Texture> Texture::loadPng(const std::filesystem::path& file) {
  // Read by us, so a FIFO or a device in its place is refused instead of blocking stb.
  Result<std::string> bytes = readRegularFile(file, std::size_t(INT_MAX));
  if (!bytes) {
    Log::error("Texture: cannot load \"" + file.string() + "\": it " + bytes.error());
    return nullptr;
  }
  int width = 0;
  int height = 0;
  int channels = 0;
  const std::string& encoded = bytes.value();
  // The INT_MAX limit on the read keeps this size cast in range. The final 4 asks for RGBA
  // whatever the file holds; channels receives the file's own count.
  stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(encoded.data()), int(encoded.size()), &width,
                                        &height, &channels, 4);
  if (!data) {
    Log::error("Texture: cannot load \"" + file.string() + "\": " + stbi_failure_reason());
    return nullptr;
  }
  auto texture = fromPixels(width, height, {data, std::size_t(width) * std::size_t(height) * 4});
  // fromPixels has copied the pixels, so the decoder's buffer goes whether or not a texture came
  // back.
  stbi_image_free(data);
  return texture;
}

std::optional<std::string> encodePng(int width, int height, std::span<const std::uint8_t> rgba,
                                     PngChannels channels) {
  if (!validSize(width, height, rgba.size())) {
    Log::error("encodePng: the pixel buffer does not match its size");
    return std::nullopt;
  }
  // Declared outside the branch because data may point into it until the encoder returns.
  std::vector<std::uint8_t> rgb;
  int components = 4;
  const std::uint8_t* data = rgba.data();
  if (channels == PngChannels::Rgb) {
    components = 3;
    rgb.reserve(rgba.size() / 4 * 3);
    for (std::size_t i = 0; i < rgba.size(); i += 4) rgb.insert(rgb.end(), {rgba[i], rgba[i + 1], rgba[i + 2]});
    data = rgb.data();
  }
  std::string bytes;
  auto append = [](void* out, void* chunk, int size) {
    static_cast<std::string*>(out)->append(static_cast<const char*>(chunk), std::size_t(size));
  };
  // The last argument is the row length in bytes: 2 pixels wide as RGB gives 6, without padding.
  if (!stbi_write_png_to_func(append, &bytes, width, height, components, data, width * components)) {
    Log::error("encodePng: the picture could not be encoded");
    return std::nullopt;
  }
  return bytes;
}

bool writePng(const std::filesystem::path& file, int width, int height, std::span<const std::uint8_t> rgba,
              PngChannels channels) {
  std::optional<std::string> bytes = encodePng(width, height, rgba, channels);
  if (!bytes) {
    Log::error("writePng: nothing written to \"" + file.string() + "\"");
    return false;
  }
  return writeAtomically(file, *bytes);
}

}  // namespace engine
