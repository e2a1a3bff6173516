#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Ref.h"
#include "engine/serial/Asset.h"
#include "engine/serial/RefResolver.h"
#include "engine/serial/TypeRegistry.h"

namespace engine {

// Loads data assets from the content folder once per run and keeps them for the run; run-time
// changes stay in memory. File format: {"type": "DataSO", "name": "DataSO", "fields": {...}}.
// A broken file is reported through the error sink and loads as empty; nothing throws.
class AssetStore : public RefResolver {
 public:
  using ErrorSink = std::function<void(std::string_view)>;
  // Builds an asset from a whole document of another shape than data assets (e.g. templates).
  using DocumentLoader = std::function<std::unique_ptr<Asset>(const nlohmann::json& document, std::string_view contentPath)>;

  // sink defaults to one line on stderr per error.
  AssetStore(std::filesystem::path contentRoot, const TypeRegistry& types, ErrorSink sink = {});
  ~AssetStore() override;
  AssetStore(const AssetStore&) = delete;
  AssetStore& operator=(const AssetStore&) = delete;

  // contentPath is relative to the content root ("data/DataSO.json"); absolute paths and ".." are refused.
  Asset* load(std::string_view contentPath);

  template <class T>
  Ref<T> load(std::string_view contentPath) {
    Asset* asset = load(contentPath);
    T* typed = dynamic_cast<T*>(asset);
    if (asset && !typed) report(std::string(contentPath) + ": the asset is not of the requested class");
    return typed;
  }

  // Paths with this prefix ("Audio/") name assets another store owns and caches.
  using Provider = std::function<Asset*(std::string_view contentPath)>;
  void addProvider(std::string prefix, Provider provider) { _providers.emplace_back(std::move(prefix), std::move(provider)); }

  // Files under this folder prefix ("templates/") are built by the loader instead.
  void addLoader(std::string folderPrefix, DocumentLoader loader) { _loaders.emplace_back(std::move(folderPrefix), std::move(loader)); }

  // Every asset the store has loaded and owns, in path order (providers' assets are not here).
  std::vector<Asset*> loadedAssets() const;

  // Asset references inside asset files resolve through the store.
  Object* resolveAsset(std::string_view contentPath) override { return load(contentPath); }

 private:
  void report(std::string_view message) const;
  Asset* create(const std::string& contentPath, const std::filesystem::path& file);

  std::filesystem::path _root;
  const TypeRegistry& _types;
  ErrorSink _sink;
  std::map<std::string, std::unique_ptr<Asset>, std::less<>> _assets;
  std::vector<std::pair<std::string, DocumentLoader>> _loaders;
  std::vector<std::pair<std::string, Provider>> _providers;
};

}  // namespace engine
