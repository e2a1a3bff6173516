/*
 * Assembles the whole WAV image in one string, header first and sample bytes after, then writes it
 * out in a single statement.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace test {

// A PCM WAV file with the given sample bytes, its parent folders created.
inline void writeWav(const std::filesystem::path& file, int channels, int rate, int bits,
                     const std::vector<std::uint8_t>& data) {
  // Low byte first, as RIFF requires; the braces make a list of chars, so zero bytes are kept:
  // u32(16) is 16, 0, 0, 0.
  auto u32 = [](std::uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  auto u16 = [](std::uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  // Bytes per frame across all channels: 2 channels at 16 bits give 4.
  const int block = channels * bits / 8;
  // 36 counts the header bytes after this size field: 4 for WAVE, 24 for the fmt chunk, 8 for the
  // data chunk's header.
  std::string bytes = "RIFF" + u32(36 + static_cast<std::uint32_t>(data.size())) + "WAVEfmt " + u32(16) + u16(1) +
                      u16(static_cast<std::uint16_t>(channels)) + u32(static_cast<std::uint32_t>(rate)) +
                      u32(static_cast<std::uint32_t>(rate * block)) + u16(static_cast<std::uint16_t>(block)) +
                      u16(static_cast<std::uint16_t>(bits)) + "data" + u32(static_cast<std::uint32_t>(data.size()));
  bytes.append(data.begin(), data.end());
  std::filesystem::create_directories(file.parent_path());
  // The temporary stream closes at the end of this statement, so the file can be read once the
  // function returns.
  std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace test
