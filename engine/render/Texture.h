#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// A picture kept as straight (not premultiplied) RGBA bytes, top row first. Renderers upload it
// on first use and again whenever version() moves on, so a texture is an opaque handle that
// game and UI code can make without knowing which library draws it.
class Texture : public Object {
 public:
  // A copy of rgba, which must hold width * height * 4 bytes; null (logged) otherwise.
  static std::shared_ptr<Texture> fromPixels(int width, int height, std::span<const std::uint8_t> rgba);
  // Null, with the reason logged, when the file is missing or not a picture.
  static std::shared_ptr<Texture> loadPng(const std::filesystem::path& file);

  int width() const { return _width; }
  int height() const { return _height; }
  std::span<const std::uint8_t> pixels() const { return _pixels; }
  std::uint64_t version() const { return _version; }

  // Replaces the picture (same rules as fromPixels); false, keeping the old one, on a size mismatch.
  bool setPixels(int width, int height, std::span<const std::uint8_t> rgba);

 private:
  int _width = 0;
  int _height = 0;
  std::vector<std::uint8_t> _pixels;
  std::uint64_t _version = 0;
};

// Which channels of RGBA pixels a PNG keeps.
enum class PngChannels { Rgba, Rgb };

// RGBA bytes (top row first) as PNG file bytes; empty, logged, when the buffer does not match
// the size or encoding fails.
std::optional<std::string> encodePng(int width, int height, std::span<const std::uint8_t> rgba,
                                     PngChannels channels = PngChannels::Rgba);
// encodePng written atomically; false, logged, on failure.
bool writePng(const std::filesystem::path& file, int width, int height, std::span<const std::uint8_t> rgba,
              PngChannels channels = PngChannels::Rgba);

}  // namespace engine
