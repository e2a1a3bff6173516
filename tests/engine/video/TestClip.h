#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace test {

using Rgb = std::array<std::uint8_t, 3>;

// Writes (creating its folder) a lossless FFV1/Matroska clip of solid 32x32 frames, one colour each, at framesPerSecond.
// Empty on success, else why not (e.g. this FFmpeg build has no FFV1 encoder), for a skip.
std::string writeSolidClip(const std::filesystem::path& file, std::span<const Rgb> colours, int framesPerSecond);

constexpr int kClipSize = 32;

}  // namespace test
