#pragma once

#include <string>

#include "engine/services/Result.h"

namespace engine {
class DataFolder;
class Preferences;
class Settings;
}  // namespace engine

namespace Vorn::DB {

// What the save database needs from the app: the data folder, the settings holding the save
// key, and the preference store for migration marks. The app makes them and binds this before
// the start scene loads (EncryptedDatabase::bindEnvironment); tests bind a temporary folder.
struct SaveEnvironment {
  const engine::DataFolder* folder = nullptr;
  engine::Settings* settings = nullptr;
  engine::Preferences* preferences = nullptr;
};

// The save key: the setting "saveKey" (DIGFALL_SAVE_KEY wins). When neither is set, 16 random
// printable characters are made and stored in settings.json (owner only), unless the file is
// there but unreadable: then no key is known. A key that is not 16 bytes is refused. The key itself never appears in a message.
engine::Result<std::string> resolveSaveKey(engine::Settings& settings);

}  // namespace Vorn::DB
