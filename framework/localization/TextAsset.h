#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/serial/Asset.h"

namespace Vorn {

// A text file as an asset: its name (the file name without extension) and its content.
class TextAsset : public engine::Asset {
 public:
  std::string text;

  // Null, with a log line naming the file, when it cannot be read.
  static std::unique_ptr<TextAsset> fromFile(const std::filesystem::path& file);
};

}  // namespace Vorn
