#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/serial/Asset.h"

namespace engine {

// A video file and what it holds: picture size, frame rate, length. The clip keeps no pictures;
// each VideoPlayer decodes the file itself on its own worker thread.
class VideoClip : public Asset {
 public:
  // Null, with one log line naming the file and the reason, when it is missing or unreadable.
  static std::unique_ptr<VideoClip> open(const std::filesystem::path& file);
  // contentPath is relative to contentRoot ("video/Drill.mkv"); absolute paths and ".." are refused.
  // A file that is there but cannot be read gives a clip without pictures (0 x 0), logged.
  static std::unique_ptr<VideoClip> load(const std::filesystem::path& contentRoot, std::string_view contentPath);

  const std::filesystem::path& file() const { return _file; }
  int width() const { return _width; }
  int height() const { return _height; }
  double frameRate() const { return _frameRate; }
  // Seconds.
  double length() const { return _length; }

 private:
  std::filesystem::path _file;
  int _width = 0;
  int _height = 0;
  double _frameRate = 0.0;
  double _length = 0.0;
};

}  // namespace engine
