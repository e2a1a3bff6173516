/*
 * Turns the result of one whole-file read into an asset the caller owns, so a failed read never
 * leaves a half-filled asset.
 */
#include "framework/localization/TextAsset.h"

#include "engine/services/AtomicFile.h"
#include "engine/services/Log.h"

namespace Vorn {

std::unique_ptr<TextAsset> TextAsset::fromFile(const std::filesystem::path& file) {
  engine::Result<std::string> text = engine::readRegularFile(file);
  if (!text) {
    engine::Log::error("[TextAsset] cannot read " + file.string() + ": it " + text.error());
    return nullptr;
  }
  auto asset = std::make_unique<TextAsset>();
  // stem() drops only the last extension: "a.b.txt" becomes "a.b".
  asset->setName(file.stem().string());
  asset->text = std::move(text).value();
  return asset;
}

}  // namespace Vorn
