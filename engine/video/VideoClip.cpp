#include "engine/video/VideoClip.h"

#include <algorithm>
#include <string>

#include "engine/services/ContainedPath.h"
#include "engine/services/Log.h"
#include "engine/video/VideoDecoder.h"

namespace engine {

std::unique_ptr<VideoClip> VideoClip::open(const std::filesystem::path& file) {
  std::string why;
  if (auto decoder = VideoDecoder::open(file, &why)) {
    const VideoInfo& info = decoder->info();
    auto clip = std::make_unique<VideoClip>();
    clip->setName(file.stem().string());
    clip->_file = file;
    clip->_width = info.width;
    clip->_height = info.height;
    clip->_frameRate = info.frameRate;
    clip->_length = info.duration;
    return clip;
  }
  Log::error("[VideoClip] cannot read '" + file.string() + "': " + why);
  return nullptr;
}

std::unique_ptr<VideoClip> VideoClip::load(const std::filesystem::path& contentRoot, std::string_view contentPath) {
  const std::filesystem::path relative(contentPath);
  if (!isContainedPath(relative)) {
    Log::error("[VideoClip] refused content path '" + std::string(contentPath) + "': not inside the content folder");
    return nullptr;
  }
  const std::filesystem::path file = contentRoot / relative;
  if (auto clip = open(file)) return clip;
  // A file that is there but cannot be read (logged) is a clip without pictures, so what names it
  // still loads: the tutorial popup shows no clip instead of the level not loading at all.
  std::error_code ec;
  if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return nullptr;
  auto blank = std::make_unique<VideoClip>();
  blank->setName(file.stem().string());
  blank->_file = file;
  return blank;
}

}  // namespace engine
