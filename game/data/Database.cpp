/*
 * Collects save requests in one flag and writes them from a routine at the end of the frame,
 * retrying with growing pauses after a failure. Loading tries the legacy per-asset files first;
 * imported values then go through the same pending flag to reach the new save file. The list of
 * imported files ties the two halves together: LoadReturningUser fills it, and onSaveWritten
 * deletes those files only after a write.
 */
#include "game/data/Database.h"

#include <algorithm>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/routine/Wait.h"
#include "engine/serial/JsonText.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/Log.h"
#include "engine/services/LogHold.h"
#include "engine/services/NrbfReader.h"
#include "engine/services/Preferences.h"

namespace {

// A write that failed (a full disk, a read-only folder) is tried again after this pause, doubled
// after each failure up to the longest.
constexpr float kRetryDelay = 1.f;
constexpr float kLongestRetryDelay = 60.f;

// False when either time cannot be read.
bool writtenBefore(const std::filesystem::path& file, const std::filesystem::path& other) {
  // The error_code overloads report a missing file without throwing. Equal times give false, so a
  // legacy file as old as the save is still imported.
  std::error_code fileError, otherError;
  auto fileTime = std::filesystem::last_write_time(file, fileError);
  auto otherTime = std::filesystem::last_write_time(other, otherError);
  return !fileError && !otherError && fileTime < otherTime;
}

}  // namespace

void Database::Save() { _saveGame = true; }

void Database::Load() {
  if (LoadReturningUser()) {
    // The imported values exist only in memory so far; this request gets them into the new save
    // file.
    Save();
    return;
  }
  EncryptedDatabase::Load();
}

void Database::SaveImmediately() {
  // A failed write leaves the flag set, so the routine or the quit handler tries again.
  if (writeReportingChanges()) _saveGame = false;
}

bool Database::writeReportingChanges() {
  bool written = false;
  std::vector<std::string> failure;
  {
    // Log lines are held during the attempt so they can be compared with the last failure: ten
    // identical failures in a row are logged once.
    engine::LogHold hold;
    written = writeSaveFile();
    if (!written)
      for (const engine::LogEntry& line : hold.lines()) failure.push_back(line.text);
    if (written || failure != _lastWriteFailure) hold.release();
  }
  if (written && !_lastWriteFailure.empty()) engine::Log::info("[Database] the save is written again");
  _lastWriteFailure = std::move(failure);
  return written;
}

void Database::SaveGameImmediately() {
  // Does nothing when the current instance is absent or is another kind of database.
  if (auto* database = dynamic_cast<Database*>(instance())) database->SaveImmediately();
}

void Database::start() { startRoutine(C_SaveRoutine()); }

engine::Routine Database::C_SaveRoutine() {
  float retryDelay = kRetryDelay;
  for (;;) {
    if (_saveGame) {
      if (writeReportingChanges()) {
        _saveGame = false;
        retryDelay = kRetryDelay;
      } else {
        // With repeated failures the pauses run 1, 2, 4, 8, 16, 32 and then 60 seconds. They use
        // real time, so a paused or slowed game clock does not stretch them.
        co_await engine::waitSecondsRealtime(retryDelay);
        retryDelay = std::min(retryDelay * 2.f, kLongestRetryDelay);
        continue;
      }
    }
    // Waiting for the end of the frame folds all Save calls made during it into one write.
    co_await engine::endOfFrame();
  }
}

void Database::onApplicationQuit() {
  // Written directly, since the routine may get no further turn once the application quits.
  if (_saveGame) SaveImmediately();
}

void Database::onSaveWritten() {
  if (_importedLegacyFiles.empty()) return;
  // The import counts as done from here, like a migration, even if a file below stays behind.
  if (engine::Preferences* preferences = environment()->preferences) {
    preferences->setInt(kLegacyImportMark, 1);
    if (!preferences->save()) engine::Log::error("[Database::onSaveWritten] the legacy import mark could not be stored");
  }
  for (const auto& file : _importedLegacyFiles) {
    std::error_code ec;
    std::filesystem::remove(file, ec);
    if (ec) engine::Log::error("[Database::onSaveWritten] an imported legacy file could not be deleted: " + ec.message());
  }
  _importedLegacyFiles.clear();
}

bool Database::LoadReturningUser() {
  const auto& assets = saveData();
  if (assets.empty()) return false;
  engine::Preferences* preferences = environment() ? environment()->preferences : nullptr;
  if (preferences && preferences->hasKey(kLegacyImportMark)) return false;
  auto saveFile = dataPath(kSaveFileName);
  bool imported = false;
  for (std::size_t i = 0; i < assets.size(); ++i) {
    if (!assets[i]) continue;
    // The index is the asset's position in the list, counting empty slots, so reordering the list
    // changes which file an asset looks for. A DataSO at index 0 reads "savedata/DataSO_0.sdata".
    std::string name = std::string(kLegacyFolder) + "/" + keyOf(*assets[i]) + "_" + std::to_string(i) + ".sdata";
    auto file = dataPath(name);
    std::error_code ec;
    if (!file || !std::filesystem::exists(*file, ec)) continue;
    if (saveFile && writtenBefore(*file, *saveFile)) {
      engine::Log::warning("[Database::LoadReturningUser] " + name + " is older than " + std::string(kSaveFileName) +
                           "; not imported");
      continue;
    }

    std::string failure;
    // Four stages run in order: read the bytes, extract the string, parse it as JSON, apply it to
    // the asset. The first that fails sets the reason and skips the rest.
    if (auto bytes = engine::readFile(*file); !bytes) {
      failure = "it could not be read";
    } else if (auto text = engine::readNrbfString(engine::asBytes(*bytes)); !text) {
      failure = text.error();
    } else {
      auto member = engine::parseJson(text.value());
      if (!member) {
        failure = "its text is " + member.error();
      } else if (auto applied = applyMember(*assets[i], member.value())) {
        failure = *applied;
      }
    }
    if (failure.empty()) {
      // Only queued here; deleting now would lose the progress if the game stopped before the new
      // save was written.
      _importedLegacyFiles.push_back(*file);
      imported = true;
      continue;
    }
    std::filesystem::path aside = *file;
    aside += kBadSuffix;
    std::filesystem::rename(*file, aside, ec);
    engine::Log::error("[Database::LoadReturningUser] " + name + " was not imported (" + failure + "); kept as " +
                       aside.filename().string());
  }
  return imported;
}
