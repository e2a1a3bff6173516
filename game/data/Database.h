#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"
#include "framework/database/EncryptedDatabase.h"

// The game's save database: save requests are written at the end of the frame (at most one
// write per frame), and save files of the older per-asset format are imported once.
class Database : public Vorn::DB::EncryptedDatabase {
 public:
  static constexpr std::string_view kLegacyFolder = "savedata";
  // Preference set once imported values are on disk: legacy files are never read after that.
  static constexpr std::string_view kLegacyImportMark = "DB_LEGACY_IMPORTED";

  // Marks a save as pending; the write follows at the end of the frame.
  void Save() override;
  // The legacy import first; the encrypted file only when it brought nothing.
  void Load() override;

  void SaveImmediately();
  static void SaveGameImmediately();
  // Imports "savedata/{full class name}_{index}.sdata" for each saved asset; true when at least
  // one was imported. Imported files are deleted once their values are written; a file that
  // fails is renamed to "... .sdata.bad" and logged. Nothing is imported once an import was
  // recorded, nor from a file older than "savegame.sdata": a file that could not be deleted
  // must not bring back old progress.
  bool LoadReturningUser();

  bool savePending() const { return _saveGame; }

 protected:
  void start() override;
  void onApplicationQuit() override;
  void onSaveWritten() override;

 private:
  engine::Routine C_SaveRoutine();
  // writeSaveFile(), logging a failure only when it differs from the previous attempt's.
  bool writeReportingChanges();

  bool _saveGame = false;
  std::vector<std::string> _lastWriteFailure;  // the log lines of the last failed write
  std::vector<std::filesystem::path> _importedLegacyFiles;
};
