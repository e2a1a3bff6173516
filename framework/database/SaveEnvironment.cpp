#include "framework/database/SaveEnvironment.h"

#include <string_view>

#include "engine/services/Aes.h"
#include "engine/services/Log.h"
#include "engine/services/SecureRandom.h"
#include "engine/services/Settings.h"

namespace Vorn::DB {
namespace {

constexpr std::string_view kKeyAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

engine::Result<std::string> generateKey() {
  std::string key;
  while (key.size() < engine::kAes128KeySize) {
    auto bytes = engine::secureRandomBytes(32);
    if (!bytes) return engine::Failure{"no random bytes for a new save key: " + bytes.error()};
    // Only bytes below the largest multiple of the alphabet size, so every character is equally likely.
    for (std::uint8_t b : bytes.value()) {
      // The 62 characters fit four times into 248, so bytes 248 to 255 are dropped; kept, they
      // would favour the first eight letters. The outer loop draws again if too few remain.
      if (b < 248 && key.size() < engine::kAes128KeySize) key += kKeyAlphabet[b % kKeyAlphabet.size()];
    }
  }
  return key;
}

}  // namespace

engine::Result<std::string> resolveSaveKey(engine::Settings& settings) {
  const engine::SettingKey& setting = engine::Settings::kSaveKey;
  if (auto key = settings.get(setting)) {
    if (key->size() != engine::kAes128KeySize) {
      return engine::Failure{"the save key (" + std::string(setting.key) + " in settings.json or " +
                             std::string(setting.envVar) + ") must be exactly 16 bytes, it has " +
                             std::to_string(key->size())};
    }
    return *key;
  }
  // The key may be in the file that could not be read: a new one would orphan the save.
  if (settings.fileLeftAlone()) {
    return engine::Failure{"the save key is unknown while settings.json cannot be read; nothing will be saved"};
  }
  auto key = generateKey();
  if (!key) return key;
  if (!settings.set(setting.key, key.value())) {
    return engine::Failure{"a new save key could not be stored in settings.json; nothing will be saved"};
  }
  engine::Log::info("[SaveEnvironment] made a new save key and stored it in settings.json");
  return key;
}

}  // namespace Vorn::DB
