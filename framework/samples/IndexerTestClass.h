#pragma once

#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "engine/services/Log.h"

// A keyed container read and written through an indexer. Storing logs the key; reading a key
// that was never stored is an error: it logs and gives nothing, rather than a default value
// that would look like real data.
template <class TKey, class TValue>
class IndexerTestClass {
 public:
  void set(const TKey& key, TValue value) {
    _data[key] = std::move(value);
    engine::Log::info(quoted(key) + " data is assigned!");
  }

  std::optional<TValue> operator[](const TKey& key) const {
    auto found = _data.find(key);
    if (found == _data.end()) {
      engine::Log::error(quoted(key) + " cannot be found in data!");
      return std::nullopt;
    }
    engine::Log::info(quoted(key) + " data returned.");
    return found->second;
  }

 private:
  static std::string quoted(const TKey& key) {
    std::ostringstream text;
    text << '\'' << key << '\'';
    return text.str();
  }

  std::map<TKey, TValue> _data;
};
