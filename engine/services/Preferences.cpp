/*
 * Loads a JSON object into a map at construction, serves reads and changes from memory, and writes
 * the whole map back on save or destruction. Changes that alter the map set _dirty, and only a
 * successful write clears it. Without a data folder the path stays empty; that, or a set
 * _leaveFileAlone, keeps the values in memory only and makes save return false while there are
 * changes.
 */
#include "engine/services/Preferences.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/serial/JsonText.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/DataFolder.h"
#include "engine/services/Log.h"

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

Preferences::Preferences(const DataFolder& folder) {
  if (auto file = folder.path(kFileName)) {
    _file = *file;
    load();
  } else {
    Log::error("[Preferences] No data folder; preferences will not be kept");
  }
}

Preferences::~Preferences() {
  if (_dirty) save();
}

void Preferences::load() {
  // A missing file is the normal first run: the store starts empty and save may create the file.
  if (isMissing(_file)) return;
  std::optional<std::string> text = readFile(_file);
  if (!text) {
    // Writing our defaults over a file we could not read would lose what it holds.
    _leaveFileAlone = true;
    Log::error("[Preferences] '" + _file.string() + "' cannot be read; preferences will not be saved over it");
    return;
  }
  auto parsed = parseJson(*text);
  if (!parsed || !parsed.value().is_object()) {
    fs::path bad = _file;
    // += extends the file name itself, where / would add a path component.
    bad += ".bad";
    std::error_code ec;
    // Replaces a .bad file left by an earlier run.
    fs::rename(_file, bad, ec);
    if (ec) {
      _leaveFileAlone = true;
      Log::error("[Preferences] Corrupt preferences file '" + _file.string() + "' could not be moved aside (" +
                 ec.message() + "); preferences will not be saved over it");
      return;
    }
    Log::error("[Preferences] Corrupt preferences file '" + _file.string() + "' (" +
               (parsed ? std::string("not a JSON object") : parsed.error()) + ") moved to '" + bad.string() +
               "'; starting with empty preferences");
    return;
  }
  for (const auto& [key, value] : parsed.value().items()) {
    // The range is tested before get<int>, which would narrow silently. 3000000000 fails it, is no
    // float either, and ends in the warning below.
    if (value.is_number_integer() && value >= std::numeric_limits<int>::min() &&
        value <= std::numeric_limits<int>::max()) {
      _values.emplace(key, value.get<int>());
    } else if (value.is_number_float()) {
      _values.emplace(key, value.get<float>());
    } else if (value.is_string()) {
      _values.emplace(key, value.get<std::string>());
    } else {
      // An ignored entry is not in the map, so the next save that writes drops it from the file.
      Log::warning("[Preferences] Ignored preference '" + key + "' of unknown type");
    }
  }
}

template <class T>
const T* Preferences::find(std::string_view key) const {
  auto it = _values.find(key);
  // get_if gives null when another type is stored, and the getters then return their default.
  // Nothing is converted: getFloat on a stored int 3 yields the default.
  return it == _values.end() ? nullptr : std::get_if<T>(&it->second);
}

bool Preferences::hasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

void Preferences::deleteKey(std::string_view key) {
  auto it = _values.find(key);
  if (it == _values.end()) return;
  _values.erase(it);
  _dirty = true;
}

void Preferences::deleteAll() {
  if (_values.empty()) return;
  _values.clear();
  _dirty = true;
}

int Preferences::getInt(std::string_view key, int defaultValue) const {
  const int* v = find<int>(key);
  return v ? *v : defaultValue;
}

float Preferences::getFloat(std::string_view key, float defaultValue) const {
  const float* v = find<float>(key);
  return v ? *v : defaultValue;
}

std::string Preferences::getString(std::string_view key, std::string_view defaultValue) const {
  const std::string* v = find<std::string>(key);
  return v ? *v : std::string(defaultValue);
}

void Preferences::setInt(std::string_view key, int value) { set(key, value); }

void Preferences::setFloat(std::string_view key, float value) {
  // JSON has no NaN or infinity; storing one would come back as a broken entry.
  if (!std::isfinite(value)) {
    Log::error("[Preferences] Refused non-finite value for '" + std::string(key) + "'");
    return;
  }
  set(key, value);
}

void Preferences::setString(std::string_view key, std::string_view value) {
  set(key, std::string(value));
}

void Preferences::set(std::string_view key, Value value) {
  auto it = _values.find(key);
  if (it != _values.end()) {
    // Variants compare type as well as value, so float 1 over int 1 still counts as a change.
    if (it->second == value) return;
    it->second = std::move(value);
  } else {
    _values.emplace(std::string(key), std::move(value));
  }
  _dirty = true;
}

bool Preferences::save() {
  // Comes first, so a store without changes reports success even when it has no usable file.
  if (!_dirty) return true;
  if (_file.empty() || _leaveFileAlone) return false;
  json doc = json::object();
  for (const auto& [key, value] : _values) {
    // A float 2 is written as 2.0 and an int 2 as 2, which lets load restore each with its type.
    std::visit([&, &k = key](const auto& v) { doc[k] = v; }, value);
  }
  // Replacing invalid UTF-8 avoids an exception, which would end the program when save runs from
  // the destructor. After a failed write _dirty stays set, so a later save tries again.
  if (!writeAtomically(_file, doc.dump(2, ' ', false, json::error_handler_t::replace))) return false;
  _dirty = false;
  return true;
}

}  // namespace engine
