/*
 * Loads a whole file into memory as a named text asset.
 */
#include "framework/localization/TextAsset.h"

#include <fstream>
#include <sstream>

#include "engine/services/Log.h"

namespace Vorn {

std::unique_ptr<TextAsset> TextAsset::fromFile(const std::filesystem::path& file) {
  // Binary mode keeps line endings and any byte-order mark exactly as stored.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    engine::Log::error("[TextAsset] cannot read " + file.string());
    return nullptr;
  }
  std::ostringstream content;
  content << in.rdbuf();
  auto asset = std::make_unique<TextAsset>();
  // "pt-BR.csv" becomes "pt-BR".
  asset->setName(file.stem().string());
  asset->text = content.str();
  return asset;
}

}  // namespace Vorn
