#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Ref.h"
#include "engine/services/Result.h"
#include "framework/app/SingletonDontDestroy.h"
#include "framework/data/BaseScriptableObject.h"
#include "framework/database/BaseDatabaseMigration.h"
#include "framework/database/SaveEnvironment.h"
#include "framework/database/SaveJsonWriter.h"

namespace Vorn::DB {

// The save database: writes the designer-chosen assets as one JSON document, AES-128-CBC
// encrypted under the save key and Base64-encoded, to "savegame.sdata", and merges it back at
// creation after the pending migrations. It never registers itself; the instance lookup finds it.
//
// Safety over the first design: writes are atomic; a file that cannot be read is copied aside
// as "savegame.sdata.bad" before anything overwrites it; an asset whose member does not read
// keeps its values while the other assets load; migration marks are stored only once the
// migrated document is on disk.
class EncryptedDatabase : public SingletonDontDestroy<EncryptedDatabase> {
 public:
  static constexpr std::string_view kSaveFileName = "savegame.sdata";
  static constexpr std::string_view kBadSuffix = ".bad";

  // Binds what every database reads and writes through, or unbinds with null. Resolves the save
  // key (ENCRYPT_KEY); a missing or bad key is logged once and every load and write refuses.
  static void bindEnvironment(const SaveEnvironment* environment);
  static const SaveEnvironment* environment() { return _environment; }

  // Save() on the live database, if any.
  static void SaveGame();

  // reset() on every saved asset in list order, then Save().
  virtual void ResetDatabase();
  // Writes the file now.
  virtual void Save();
  // Reads and merges the file.
  virtual void Load();

  std::string GetSaveDataJson(Formatting formatting);
  // The save file's JSON of any list of assets, one member per key; a later asset with the same
  // key takes the earlier one's place. Null entries are skipped.
  static std::string WriteAssetsJson(std::span<const engine::Ref<BaseScriptableObject>> assets,
                                     const std::function<std::string(const BaseScriptableObject&)>& keyOf,
                                     Formatting formatting);

  static engine::Result<std::string> EncryptString(std::string_view key, std::string_view plainText);
  static engine::Result<std::string> DecryptString(std::string_view key, std::string_view cipherText);

  const std::vector<engine::Ref<BaseScriptableObject>>& saveData() const { return _saveData; }
  void setSaveData(std::vector<engine::Ref<BaseScriptableObject>> saveData) { _saveData = std::move(saveData); }
  void setMigrations(std::vector<engine::Ref<BaseDatabaseMigration>> migrations) { _migrations = std::move(migrations); }

  void serialize(engine::Archive& ar) override;

 protected:
  void awake() override { Load(); }

  // The write: true when the file was written (or there was nothing to write).
  bool writeSaveFile();
  // Runs after every successful write.
  virtual void onSaveWritten() {}

  // Overwrites the assets from the members of document keyed by their full class names, each
  // member whole or not at all. Members naming no field are ignored. False when any member had a
  // bad value (each logged under `caller`); the assets of the good members are loaded all the same.
  bool mergeDocument(const nlohmann::json& document, std::string_view caller);
  // Overwrites one asset from one JSON object, all or nothing; the error message on failure. An
  // integer field takes a whole number written in float form (5.0).
  static std::optional<std::string> applyMember(BaseScriptableObject& asset, const nlohmann::json& member);

  // The data folder path of a file, or empty (logged) when no environment is bound.
  static std::optional<std::filesystem::path> dataPath(std::string_view relative);
  // Keeps an unreadable file beside the one the next write makes, never over an earlier copy;
  // false when it could not be copied.
  static bool keepBadCopy(const std::filesystem::path& file);
  static std::string keyOf(const BaseScriptableObject& asset);

 private:
  static const std::string* saveKey(std::string_view caller);
  void runMigrations(nlohmann::json& document);

  std::vector<engine::Ref<BaseScriptableObject>> _saveData;
  bool _resetGameAtLaunch = false;
  bool _disableDBLoad = false;
  std::vector<engine::Ref<BaseDatabaseMigration>> _migrations;
  // Marks of migrations whose result is not on disk yet.
  std::vector<std::string> _pendingMarks;
  // Set when the save on disk could neither be read nor copied aside: writing would lose it.
  bool _leaveSaveFileAlone = false;

  static inline const SaveEnvironment* _environment = nullptr;
  static inline std::optional<engine::Result<std::string>> ENCRYPT_KEY;
};

}  // namespace Vorn::DB
