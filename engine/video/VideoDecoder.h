#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// One picture of a video, RGBA top row first, with its presentation time in seconds from the
// clip's start.
struct DecodedFrame {
  double time = 0.0;
  std::vector<std::uint8_t> rgba;
};

// What a video file says about itself.
struct VideoInfo {
  int width = 0;
  int height = 0;
  double frameRate = 0.0;
  double duration = 0.0;
};

// Reads one video file frame by frame (FFmpeg behind a private implementation, so no FFmpeg
// type leaks out). Not thread-safe: one thread owns a decoder at a time.
class VideoDecoder {
 public:
  // Null, with the reason in *error, when the file is missing, not a video or has no decoder.
  static std::unique_ptr<VideoDecoder> open(const std::filesystem::path& file, std::string* error);
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  const VideoInfo& info() const { return _info; }
  // The next frame in presentation order; empty at the end of the file or on a decoding error
  // (then error() is not empty).
  std::optional<DecodedFrame> next();
  // Back to the first frame; false (error() set) when the file cannot seek.
  bool rewind();
  const std::string& error() const { return _error; }

 private:
  struct State;
  explicit VideoDecoder(std::unique_ptr<State> state);

  std::unique_ptr<State> _state;
  VideoInfo _info;
  std::string _error;
};

}  // namespace engine
