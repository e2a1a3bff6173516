#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serial/Asset.h"

namespace engine {

// Decoded sound: interleaved 16-bit samples, mono or stereo. Clips are shared assets; back ends
// upload them once and key their copy by the clip's id.
class AudioClip : public Asset {
 public:
  AudioClip() = default;
  AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int frequency);
  // Tells the bound back end to drop its copy, so a freed clip frees its samples there too.
  ~AudioClip() override;

  // A clip by resource path ("Audio/Jump"), through the bound AudioClipCache; null when the
  // file is missing (logged) or no cache is bound, silent when the file cannot be decoded (logged).
  static AudioClip* load(std::string_view resourcePath);

  // Decoders; null with a log line naming the file when it cannot be read.
  static std::unique_ptr<AudioClip> fromWavFile(const std::filesystem::path& file);
  static std::unique_ptr<AudioClip> fromOggFile(const std::filesystem::path& file);

  // Seconds.
  float length() const;
  int channels() const { return _channels; }
  int frequency() const { return _frequency; }
  // Sample frames (one sample per channel each).
  int samples() const;
  std::span<const std::int16_t> data() const { return _data; }

 private:
  std::vector<std::int16_t> _data;
  int _channels = 1;
  int _frequency = 22050;
};

}  // namespace engine
