/*
 * Turns a content path into a shared asset. A request goes to the prefix providers first, then to
 * the cache, and only then to a file under the content root, which create() parses and builds.
 * create() throws on bad content, and load() turns that into a report and a null result.
 */
#include "engine/serial/AssetStore.h"

#include <iostream>

#include <nlohmann/json.hpp>

#include "engine/serial/JsonReader.h"
#include "engine/serial/JsonText.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/ContainedPath.h"

namespace engine {
AssetStore::AssetStore(std::filesystem::path contentRoot, const TypeRegistry& types, ErrorSink sink)
    : _root(std::move(contentRoot)), _types(types), _sink(std::move(sink)) {
  // report() calls the sink unchecked, so an empty one must be replaced here.
  if (!_sink) _sink = [](std::string_view message) { std::cerr << message << '\n'; };
}

AssetStore::~AssetStore() = default;

void AssetStore::report(std::string_view message) const { _sink(message); }

std::vector<Asset*> AssetStore::loadedAssets() const {
  std::vector<Asset*> out;
  for (const auto& [path, asset] : _assets)
    if (asset) out.push_back(asset.get());
  return out;
}

Asset* AssetStore::load(std::string_view contentPath) {
  // The first matching provider has the final word: even a null from it ends the search, and its
  // result is not cached here.
  for (const auto& [prefix, provider] : _providers)
    if (contentPath.starts_with(prefix)) return provider(contentPath);
  if (auto cached = _assets.find(contentPath); cached != _assets.end()) return cached->second.get();

  std::filesystem::path relative(contentPath);
  if (!isContainedPath(relative)) {
    report("[AssetStore::load] refused content path '" + std::string(contentPath) + "'");
    return nullptr;
  }
  std::string key(contentPath);
  try {
    return create(key, _root / relative);
  } catch (const std::exception& error) {
    // create() may have cached the asset before its fields failed; left in place, the half-read
    // asset would be returned by the next load.
    _assets.erase(key);
    report(std::string("[AssetStore::load] ") + error.what());
    return nullptr;
  }
}

Asset* AssetStore::create(const std::string& contentPath, const std::filesystem::path& file) {
  ContentContext where{contentPath, {}, {}};
  std::optional<std::string> text = readFile(file);
  if (!text) throw ContentError(where, {}, "cannot open the file");
  auto parsed = parseJson(*text);
  if (!parsed) throw ContentError(where, {}, parsed.error());
  const nlohmann::json& document = parsed.value();
  if (!document.is_object()) throw ContentError(where, {}, "expected an object");
  // A prefix loader receives the whole document, so the member and type checks below do not apply
  // to it.
  for (const auto& [prefix, loader] : _loaders) {
    if (!contentPath.starts_with(prefix)) continue;
    std::unique_ptr<Asset> built = loader(document, contentPath);
    if (!built) throw ContentError(where, {}, "could not be built");
    built->_contentPath = contentPath;
    built->_name = file.stem().string();
    return _assets.emplace(contentPath, std::move(built)).first->second.get();
  }
  // A misspelled "fields" fails here instead of silently leaving the defaults.
  for (const auto& [member, value] : document.items()) {
    if (member != "type" && member != "name" && member != "fields") throw ContentError(where, member, "unknown member");
  }

  auto type = document.find("type");
  if (type == document.end() || !type->is_string()) throw ContentError(where, "type", "expected a type name");
  std::unique_ptr<Object> made = _types.create(type->get<std::string>());
  if (!made) throw ContentError(where, "type", "unknown type '" + type->get<std::string>() + "'");
  auto* asset = dynamic_cast<Asset*>(made.get());
  if (!asset) throw ContentError(where, "type", "'" + type->get<std::string>() + "' is not a data asset");
  // Ownership moves to the Asset pointer only after the cast succeeded; until then made frees an
  // object of the wrong class.
  std::unique_ptr<Asset> owned(asset);
  made.release();

  asset->_contentPath = contentPath;
  // The file stem is the default, so "data/DataSO.json" is named "DataSO" unless the document has
  // a "name".
  asset->_name = file.stem().string();
  if (auto name = document.find("name"); name != document.end()) {
    if (!name->is_string()) throw ContentError(where, "name", "expected a string");
    asset->_name = name->get<std::string>();
  }
  where.objectPath = asset->_name;
  where.component = type->get<std::string>();

  // Cached before its fields load, so assets that refer to each other find this one.
  _assets.emplace(contentPath, std::move(owned));
  // If A's fields refer to B and B's to A, the inner load returns the cached, partly read A
  // instead of recursing forever.
  if (auto fields = document.find("fields"); fields != document.end()) {
    JsonReader(*fields, where, this).read(*asset);
  }
  return asset;
}

}  // namespace engine
