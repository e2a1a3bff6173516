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
  return open(contentRoot / relative);
}

}  // namespace engine
