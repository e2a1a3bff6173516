/*
 * Keeps the fields of a list of assets in one encrypted JSON file. Saving builds one object with a
 * member per class, encrypts it, encodes it as Base64 and replaces the file; loading undoes those
 * steps, migrates the document and merges each member into its asset. bindEnvironment has to come
 * first, since the key, folder and preference store come from it. Two pieces of state link the
 * halves: migration ids wait in _pendingMarks until a save is written, and _leaveSaveFileAlone
 * blocks saving when an unreadable file could not be copied aside.
 */
#include "framework/database/EncryptedDatabase.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <exception>
#include <system_error>
#include <utility>

#include "engine/serial/Archive.h"
#include "engine/serial/JsonReader.h"
#include "engine/serial/JsonText.h"
#include "engine/serial/JsonWriter.h"
#include "engine/services/Aes.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/Base64.h"
#include "engine/services/DataFolder.h"
#include "engine/services/Log.h"
#include "engine/services/Preferences.h"
#include "framework/helpers/TypeName.h"

namespace Vorn::DB {
namespace {

constexpr std::array<std::uint8_t, engine::kAesBlockSize> kZeroIv{};
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kDeserializeError = "[EncryptedDatabase::Load] Error deserializing save data, couldn't load!";

// The asset's fields in their JSON form; references as live ids, so a restore finds the same objects.
nlohmann::json fieldsOf(BaseScriptableObject& asset) {
  return nlohmann::json(engine::JsonWriter({}, nullptr, engine::RefMode::Clone).write(asset));
}

void restoreFields(BaseScriptableObject& asset, const nlohmann::json& fields) {
  engine::JsonReader(fields, {}, nullptr, engine::RefMode::Clone).read(asset);
}

// A whole number written in float form (5.0) as the integer it is; any other value as it stands.
nlohmann::json wholeNumber(const nlohmann::json& value) {
  if (!value.is_number_float()) return value;
  double number = value.get<double>();
  constexpr double kInt64Limit = 9223372036854775808.0;
  // The limit is 2^63, one past the largest int64, so it is excluded while -2^63 still fits. 5.5
  // fails the trunc test and 1e19 the range test; both stay floats.
  if (std::trunc(number) != number || number < -kInt64Limit || number >= kInt64Limit) return value;
  return std::int64_t(number);
}

}  // namespace

void EncryptedDatabase::bindEnvironment(const SaveEnvironment* environment) {
  _environment = environment;
  // Dropped first, so that a key from the previous settings is not reused. The new one is resolved
  // at once, which reports a bad key at binding and not at the first save.
  ENCRYPT_KEY.reset();
  if (environment && environment->settings) {
    ENCRYPT_KEY = resolveSaveKey(*environment->settings);
    if (!ENCRYPT_KEY->ok()) engine::Log::error("[EncryptedDatabase] " + ENCRYPT_KEY->error());
  }
}

// Null tells the caller to give up; the reason is already logged. A failed result stays cached and
// is reported again on later calls. The pointer refers into ENCRYPT_KEY, so it must not be kept
// across bindEnvironment.
const std::string* EncryptedDatabase::saveKey(std::string_view caller) {
  if (!_environment || !_environment->settings) {
    engine::Log::error(std::string(caller) + " no save environment is bound; nothing is read or written");
    return nullptr;
  }
  if (!ENCRYPT_KEY) ENCRYPT_KEY = resolveSaveKey(*_environment->settings);
  if (!ENCRYPT_KEY->ok()) {
    engine::Log::error(std::string(caller) + " " + ENCRYPT_KEY->error());
    return nullptr;
  }
  return &ENCRYPT_KEY->value();
}

std::optional<std::filesystem::path> EncryptedDatabase::dataPath(std::string_view relative) {
  if (!_environment || !_environment->folder) {
    engine::Log::error("[EncryptedDatabase] no data folder is bound");
    return std::nullopt;
  }
  return _environment->folder->path(relative);
}

void EncryptedDatabase::SaveGame() {
  if (EncryptedDatabase* database = instance()) database->Save();
}

void EncryptedDatabase::ResetDatabase() {
  // The base class's reset does nothing, so an asset without an override keeps its values and is
  // saved with them.
  for (auto& asset : _saveData)
    if (asset) asset->reset();
  Save();
}

void EncryptedDatabase::Save() { writeSaveFile(); }

// typeid on a polymorphic reference yields the dynamic type, so the key names the concrete class.
// Renaming a class therefore cuts it off from its saved member unless a migration moves that
// member to the new key.
std::string EncryptedDatabase::keyOf(const BaseScriptableObject& asset) { return fullTypeName(typeid(asset)); }

std::string EncryptedDatabase::GetSaveDataJson(Formatting formatting) {
  // Two assets of one class share a member: the later one's values at the first one's place.
  return WriteAssetsJson(_saveData, &keyOf, formatting);
}

std::string EncryptedDatabase::WriteAssetsJson(std::span<const engine::Ref<BaseScriptableObject>> assets,
                                               const std::function<std::string(const BaseScriptableObject&)>& keyOf,
                                               Formatting formatting) {
  // A vector keeps the members in list order. Assets A, B, A2, where A and A2 share a key, give
  // two members: A2's values first, then B's.
  std::vector<std::pair<std::string, BaseScriptableObject*>> members;
  for (auto& asset : assets) {
    if (!asset) continue;
    std::string key = keyOf(*asset);
    auto same = std::find_if(members.begin(), members.end(), [&](const auto& m) { return m.first == key; });
    if (same != members.end()) {
      same->second = asset.get();
    } else {
      members.emplace_back(std::move(key), asset.get());
    }
  }
  SaveJsonWriter writer(formatting);
  writer.beginObject();
  for (auto& [key, asset] : members) {
    writer.key(key);
    writer.beginObject();
    writer.writeFields(*asset);
    writer.key("getSaveDataOrderId");
    writer.writeInteger(asset->getSaveDataOrderId());
    writer.key("name");
    writer.writeString(asset->name());
    writer.key("hideFlags");
    writer.writeInteger(0);
    writer.endObject();
  }
  writer.endObject();
  return writer.text();
}

engine::Result<std::string> EncryptedDatabase::EncryptString(std::string_view key, std::string_view plainText) {
  auto cipher = engine::aes128CbcEncrypt(engine::asBytes(key), kZeroIv, engine::asBytes(plainText));
  if (!cipher) return engine::Failure{cipher.error()};
  return engine::base64Encode(cipher.value());
}

engine::Result<std::string> EncryptedDatabase::DecryptString(std::string_view key, std::string_view cipherText) {
  auto bytes = engine::base64Decode(cipherText);
  if (!bytes) return engine::Failure{"the save file is not valid Base64: " + bytes.error()};
  auto plain = engine::aes128CbcDecrypt(engine::asBytes(key), kZeroIv, bytes.value());
  if (!plain) return engine::Failure{"the save file does not decrypt with the save key: " + plain.error()};
  std::string text = engine::asText(plain.value());
  if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  return text;
}

bool EncryptedDatabase::writeSaveFile() {
  // With no assets this counts as success, yet nothing is written and the pending marks keep
  // waiting.
  if (_saveData.empty()) return true;
  if (_leaveSaveFileAlone) {
    engine::Log::error("[EncryptedDatabase::Save] the save file could not be read or copied aside at launch; "
                       "progress is not saved over it");
    return false;
  }
  const std::string* key = saveKey("[EncryptedDatabase::Save]");
  if (!key) return false;
  auto file = dataPath(kSaveFileName);
  if (!file) return false;
  auto cipher = EncryptString(*key, GetSaveDataJson(Formatting::None));
  if (!cipher) {
    engine::Log::error("[EncryptedDatabase::Save] " + cipher.error());
    return false;
  }
  if (!engine::writeAtomically(*file, cipher.value())) {
    engine::Log::error("[EncryptedDatabase::Save] the save could not be written; the previous file is kept");
    return false;
  }
  // Marks are stored only after the file is written. Stored earlier, they would survive a failed
  // write, and the next launch would skip migrations that the old file still needs.
  if (!_pendingMarks.empty() && _environment->preferences) {
    for (const std::string& mark : _pendingMarks) _environment->preferences->setInt(mark, 1);
    if (!_environment->preferences->save()) engine::Log::error("[EncryptedDatabase::Save] migration marks could not be stored");
  }
  _pendingMarks.clear();
  onSaveWritten();
  return true;
}

bool EncryptedDatabase::keepBadCopy(const std::filesystem::path& file) {
  std::filesystem::path copy = file;
  copy += kBadSuffix;
  std::error_code ec;
  // Looks for a free name: the bare suffix, then .2, .3 and so on up to .999. copy_file does not
  // overwrite by default, so if all are taken it fails and the earlier copies stay.
  for (int n = 2; std::filesystem::exists(copy, ec) && n < 1000; ++n) {
    copy = file;
    copy += std::string(kBadSuffix) + "." + std::to_string(n);
  }
  if (std::filesystem::copy_file(file, copy, ec)) {
    engine::Log::error("[EncryptedDatabase] the unreadable file is kept as " + copy.filename().string());
    return true;
  }
  engine::Log::error("[EncryptedDatabase] the unreadable file could not be copied aside: " + ec.message());
  return false;
}

void EncryptedDatabase::Load() {
  if (_saveData.empty()) return;
  const std::string* key = saveKey("[EncryptedDatabase::Load]");
  if (!key) return;
  auto file = dataPath(kSaveFileName);
  if (!file) return;
  std::error_code ec;
  if (!std::filesystem::exists(*file, ec)) {
    // A first launch has nothing to migrate: every known migration counts as applied.
    for (auto& migration : _migrations)
      if (migration) _pendingMarks.push_back(migration->Id());
    // The ids are queued before this call because the save inside it is what stores them as marks.
    ResetDatabase();
    return;
  }
  auto text = engine::readFile(*file);
  if (!text) {
    engine::Log::error("[EncryptedDatabase::Load] the save file could not be read");
    // Saving is blocked only when the copy failed; with a copy in place, the next save may replace
    // the unreadable file.
    _leaveSaveFileAlone = !keepBadCopy(*file);
    return;
  }
  auto plain = DecryptString(*key, *text);
  if (!plain) {
    engine::Log::error("[EncryptedDatabase::Load] " + plain.error());
    _leaveSaveFileAlone = !keepBadCopy(*file);
    return;
  }
  auto parsed = engine::parseJson(plain.value());
  if (!parsed || !parsed.value().is_object()) {
    // A save that reads as null or any other non-object holds no progress either: kept aside too.
    engine::Log::error(kDeserializeError);
    engine::Log::error("[EncryptedDatabase::Load] " +
                       (parsed ? "the save holds " + std::string(parsed.value().type_name()) + ", not an object"
                               : parsed.error()));
    _leaveSaveFileAlone = !keepBadCopy(*file);
    return;
  }
  nlohmann::json& document = parsed.value();
  runMigrations(document);
  if (!mergeDocument(document, "[EncryptedDatabase::Load]")) {
    // The good members are in; the file keeps the bad one until the next write, and the copy after.
    _leaveSaveFileAlone = !keepBadCopy(*file);
    return;
  }
  // Writes the migrated values back and stores the marks. If no migration ran, the file stays as
  // it was read.
  if (!_pendingMarks.empty()) Save();
}

void EncryptedDatabase::runMigrations(nlohmann::json& document) {
  engine::Preferences* preferences = _environment->preferences;
  // Migrations run in list order, each on the result of the one before. One that throws a
  // std::exception is rolled back and gets no mark, so a later load tries it again, while those
  // after it still run now. With no preference store bound, none is skipped.
  for (auto& migration : _migrations) {
    if (!migration) continue;
    std::string id = migration->Id();
    if (preferences && preferences->hasKey(id)) continue;
    nlohmann::json before = document;
    try {
      migration->Migrate(document);
      _pendingMarks.push_back(std::move(id));
    } catch (const std::exception& failure) {
      document = std::move(before);
      engine::Log::error(std::string("[EncryptedDatabase::Load] Migration failed! (") + failure.what() + ")");
    }
  }
}

// Returns nothing on success and the reason on failure. Only names found among the asset's current
// fields reach the reader, so a saved field that the class no longer has is ignored.
std::optional<std::string> EncryptedDatabase::applyMember(BaseScriptableObject& asset, const nlohmann::json& member) {
  if (!member.is_object()) return "the member of '" + keyOf(asset) + "' is not an object";
  nlohmann::json fields = fieldsOf(asset);
  nlohmann::json known = nlohmann::json::object();
  for (const auto& [name, value] : member.items()) {
    auto field = fields.find(name);
    if (field == fields.end()) continue;
    // A float's "NaN" or "Infinity" stays a string: no field holds a number that is not finite.
    known[name] = field->is_number_integer() ? wholeNumber(value) : value;
  }
  try {
    engine::JsonReader(known, {kSaveFileName.data(), keyOf(asset), {}}).read(asset);
  } catch (const std::exception& failure) {
    // The reader may have set some fields before it threw, so the asset goes back to the snapshot
    // taken above.
    restoreFields(asset, fields);
    return failure.what();
  }
  return std::nullopt;
}

// A refused member does not stop the others; false reports that at least one was refused. An asset
// without a member keeps its values, and two assets of one class read the same member.
bool EncryptedDatabase::mergeDocument(const nlohmann::json& document, std::string_view caller) {
  bool all = true;
  for (auto& asset : _saveData) {
    if (!asset) continue;
    auto member = document.find(keyOf(*asset));
    if (member == document.end()) continue;
    if (auto failure = applyMember(*asset, *member)) {
      engine::Log::error(std::string(caller) + " " + *failure + "; '" + keyOf(*asset) +
                         "' keeps its values, the other assets are loaded");
      all = false;
    }
  }
  return all;
}

void EncryptedDatabase::serialize(engine::Archive& ar) {
  ar("_saveData", _saveData);
  ar("_resetGameAtLaunch", _resetGameAtLaunch);
  ar("_disableDBLoad", _disableDBLoad);
  ar("_migrations", _migrations);
}

}  // namespace Vorn::DB
