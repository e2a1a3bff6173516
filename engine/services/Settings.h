#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DataFolder;

// One setting: its key in settings.json and the environment variable that overrides it.
struct SettingKey {
  std::string_view key;
  std::string_view envVar;
};

// Configuration that must not live in the code or the repository: keys, pass phrases, addresses.
// Read from "settings.json" in the data folder (a JSON object of strings) and the environment,
// where a non-empty environment variable wins. Values are secrets: only key names are ever logged.
class Settings {
 public:
  static constexpr std::string_view kFileName = "settings.json";

  static constexpr SettingKey kSaveKey{"saveKey", "DIGFALL_SAVE_KEY"};
  static constexpr SettingKey kCipherPassPhrase{"cipherPassPhrase", "DIGFALL_CIPHER_PASSPHRASE"};
  static constexpr SettingKey kBackendUrl{"backendUrl", "DIGFALL_BACKEND_URL"};
  static constexpr SettingKey kBackendToken{"backendToken", "DIGFALL_BACKEND_TOKEN"};
  static constexpr SettingKey kFontPath{"fontPath", "DIGFALL_FONT_PATH"};

  // Reads the file now. A file that is there but cannot be read or parsed (a dangling link and a
  // folder too) is logged, left untouched and read as empty. A file other users may read is made
  // owner-only (0600) first, and that is logged.
  explicit Settings(const DataFolder& folder);

  // The environment variable when set and non-empty (envVar may be empty: file only), else the
  // file's value.
  std::optional<std::string> get(std::string_view key, std::string_view envVar) const;
  std::optional<std::string> get(const SettingKey& setting) const {
    return get(setting.key, setting.envVar);
  }

  // Stores the value and rewrites settings.json atomically, readable by the owner only (0600).
  // Refused (false) while the file on disk cannot be read or parsed, so neither a hand-edited
  // file nor the save key in an unreadable one is ever lost.
  bool set(std::string_view key, std::string_view value);

  // True when settings.json is there but could not be read or parsed: its values are unknown,
  // and set() refuses.
  bool fileLeftAlone() const { return _leaveFileAlone; }

 private:
  void load();

  std::filesystem::path _file;
  std::map<std::string, std::string, std::less<>> _values;
  bool _leaveFileAlone = false;  // there but unreadable or malformed
};

}  // namespace engine
