#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace clips {

// What a tutorial clip is made of: small, few frames a second, VP8 in WebM (a codec every FFmpeg
// build decodes, and the engine's VideoDecoder reads).
struct ClipSettings {
  int width = 270;
  int height = 480;
  int framesPerSecond = 15;
  int bitRate = 350'000;
};

// Writes RGBA pictures (top row first, of the source size given at open) into a clip file,
// scaling each to the clip's size. FFmpeg stays behind the private implementation.
class ClipEncoder {
 public:
  // Null, with the reason in *error, when the encoder or the file cannot be set up.
  static std::unique_ptr<ClipEncoder> open(const std::filesystem::path& file, const ClipSettings& settings,
                                           int sourceWidth, int sourceHeight, std::string* error);
  ~ClipEncoder();
  ClipEncoder(const ClipEncoder&) = delete;
  ClipEncoder& operator=(const ClipEncoder&) = delete;

  // One picture of sourceWidth * sourceHeight * 4 bytes; false (error() set) on a wrong size or
  // an encoding failure.
  bool add(std::span<const std::uint8_t> rgba);
  // Flushes the encoder and closes the file; false (error() set) when that fails.
  bool finish();
  int framesWritten() const { return _frames; }
  const std::string& error() const { return _error; }

 private:
  struct State;
  explicit ClipEncoder(std::unique_ptr<State> state);
  bool fail(std::string why);

  std::unique_ptr<State> _state;
  int _frames = 0;
  bool _finished = false;
  std::string _error;
};

}  // namespace clips
