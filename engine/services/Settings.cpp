#include "engine/services/Settings.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/serial/JsonText.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/DataFolder.h"
#include "engine/services/Log.h"

namespace engine {

using nlohmann::json;

Settings::Settings(const DataFolder& folder) {
  if (auto file = folder.path(kFileName)) {
    _file = *file;
    // The file holds the save key.
    restrictToOwner(_file);
    load();
  }
}

void Settings::load() {
  if (isMissing(_file)) return;
  // A dangling link, a folder or a file we may not read is there all the same: taking it for a
  // missing file would make a new save key and write over the old one.
  auto text = readRegularFile(_file);
  if (!text) {
    _leaveFileAlone = true;
    Log::error("[Settings] '" + _file.string() + "' cannot be read; ignoring it and leaving it as it is (it " +
               text.error() + ")");
    return;
  }
  // The failure says only where, never what: the text around the fault may be a secret.
  auto parsed = parseJson(text.value());
  if (!parsed || !parsed.value().is_object()) {
    _leaveFileAlone = true;
    Log::error("[Settings] '" + _file.string() + "' is " + (parsed ? std::string("not a JSON object") : parsed.error()) +
               "; ignoring it and leaving it as it is");
    return;
  }
  for (const auto& [key, value] : parsed.value().items()) {
    if (!value.is_string()) {
      _leaveFileAlone = true;
      _values.clear();
      Log::error("[Settings] '" + _file.string() + "': setting '" + key +
                 "' is not a string; ignoring the file and leaving it as it is");
      return;
    }
    _values.emplace(key, value.get<std::string>());
  }
}

std::optional<std::string> Settings::get(std::string_view key, std::string_view envVar) const {
  if (!envVar.empty()) {
    // getenv needs a terminated string, which a string_view does not promise.
    const char* env = std::getenv(std::string(envVar).c_str());
    if (env && *env) return std::string(env);
  }
  auto it = _values.find(key);
  if (it == _values.end()) return std::nullopt;
  return it->second;
}

bool Settings::set(std::string_view key, std::string_view value) {
  if (_file.empty()) {
    Log::error("[Settings] No data folder; cannot store setting '" + std::string(key) + "'");
    return false;
  }
  if (_leaveFileAlone) {
    Log::error("[Settings] Not storing setting '" + std::string(key) + "': fix or remove '" +
               _file.string() + "' first");
    return false;
  }
  auto previous = _values.find(key);
  std::optional<std::string> old;
  if (previous != _values.end()) old = previous->second;
  // The map changes first because the document is built from it. If the write fails, the old value
  // is put back or the new key erased.
  _values.insert_or_assign(std::string(key), std::string(value));
  json doc(_values);
  if (writeAtomically(_file, doc.dump(2, ' ', false, json::error_handler_t::replace),
                      FileAccess::OwnerOnly)) {
    return true;
  }
  if (old) {
    _values.insert_or_assign(std::string(key), *old);
  } else {
    _values.erase(std::string(key));
  }
  Log::error("[Settings] Could not store setting '" + std::string(key) + "'");
  return false;
}

}  // namespace engine
