#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class DataFolder;

// Key-value store of ints, floats and strings kept as "prefs.json" in the data folder. Reading a
// key as another type than it was stored gives the default. save() writes atomically; an
// instance with unsaved changes saves on destruction. A file that is not a JSON object is moved
// aside to "prefs.json.bad" and the store starts empty. A file that exists but cannot be read (or
// moved aside) is never written over: the store starts empty and save() refuses.
class Preferences {
 public:
  static constexpr std::string_view kFileName = "prefs.json";

  explicit Preferences(const DataFolder& folder);
  ~Preferences();
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  bool hasKey(std::string_view key) const;
  void deleteKey(std::string_view key);
  void deleteAll();

  int getInt(std::string_view key, int defaultValue = 0) const;
  float getFloat(std::string_view key, float defaultValue = 0.f) const;
  std::string getString(std::string_view key, std::string_view defaultValue = {}) const;
  void setInt(std::string_view key, int value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string_view value);

  // Writes the file if anything changed since the last save; false when the write failed or the
  // file on disk could not be read.
  bool save();
  bool dirty() const { return _dirty; }

 private:
  using Value = std::variant<int, float, std::string>;

  void load();
  void set(std::string_view key, Value value);
  template <class T>
  const T* find(std::string_view key) const;

  std::filesystem::path _file;
  std::map<std::string, Value, std::less<>> _values;
  bool _dirty = false;
  bool _leaveFileAlone = false;
};

}  // namespace engine
