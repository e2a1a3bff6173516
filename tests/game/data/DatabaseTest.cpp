/*
 * Drives the save database through loading, merging, migrating, writing and importing legacy
 * files, with real files in a temporary folder. The database finds its folder, settings and
 * preferences through one environment bound to a static class, so a test can swap that environment
 * to make writes fail. Activating the database object loads at once, while a requested save waits
 * for the next frame, for an immediate save or for quitting. The tests therefore prepare the files
 * first, then create the database, then run frames and look at both the assets and the disk.
 */
#include "game/data/Database.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/DataFolder.h"
#include "engine/services/Log.h"
#include "engine/services/NrbfReader.h"
#include "engine/services/Preferences.h"
#include "engine/services/Settings.h"
#include "game/data/DataSO.h"
#include "game/data/InventorySO.h"
#include "tests/support/ActingAsNobody.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Vorn::DB::EncryptedDatabase;

// The golden save is encrypted with this key, so changing it means making that file anew.
constexpr std::string_view kKey = "DigfallGoldenKey";
const fs::path kGolden = fs::path(DIGFALL_TEST_DATA_DIR) / "database";

// A missing file gives a readable marker instead of an error, so a failed comparison shows what
// happened.
std::string fileText(const fs::path& file) { return engine::readFile(file).value_or("<missing>"); }

// Nesting as deep as the crashing saves that were found.
std::string tooDeep() { return std::string(300000, '[') + std::string(300000, ']'); }

// Counts its runs; optionally changes the document and then fails.
class TestMigration : public Vorn::DB::BaseDatabaseMigration {
 public:
  int runs = 0;
  bool fail = false;
  void Migrate(nlohmann::json& document) override {
    ++runs;
    // The document is changed before the failure, so a test can tell whether a half-done migration
    // was thrown away: level would be 99.
    document["DataSO"]["level"] = 99;
    if (fail) throw std::runtime_error("boom");
  }
};

// Counts the writes that reach the disk.
class CountingDatabase : public Database {
 public:
  int writes = 0;

 protected:
  void onSaveWritten() override {
    ++writes;
    // The base version still has to run, or the work the database ties to a finished write would
    // be skipped.
    Database::onSaveWritten();
  }
};

// Members are built in the order of their declaration: the folder needs the temporary path, and
// the settings and preferences need the folder. The assets start at level 3 and 50 money, values
// that differ from those of a reset (1 and 0), so a test can tell "left alone" from "reset".
class DatabaseTest : public ::testing::Test {
 protected:
  DatabaseTest() : _folder(_temp.path()), _settings(_folder), _preferences(_folder) {
    // The key must be in the settings before a database loads or writes.
    _settings.set(engine::Settings::kSaveKey.key, kKey);
    _environment = {&_folder, &_settings, &_preferences};
    EncryptedDatabase::bindEnvironment(&_environment);
    data.setName("DataSO");
    inventory.setName("InventorySO");
    data.level = 3;
    inventory.money = 50.f;
  }
  // The static class holds a pointer to a member of this fixture, which would dangle once the
  // fixture is gone.
  ~DatabaseTest() override { EncryptedDatabase::bindEnvironment(nullptr); }

  fs::path saveFile() const { return _temp.path() / "savegame.sdata"; }
  // Encrypts any text with the right key, valid JSON or not, so a test can get past decryption and
  // fail at a later stage.
  void writeSave(std::string_view plain) {
    engine::writeAtomically(saveFile(), EncryptedDatabase::EncryptString(kKey, plain).value());
  }

  // The object stays inactive until its assets and migrations are set, because activation starts
  // the load; added to an active object, the component would start with empty lists. When this
  // returns, the assets already hold the loaded values. The runtime owns the object, while the
  // tests own the migrations and keep them alive.
  CountingDatabase* makeDatabase(std::vector<engine::Ref<Vorn::DB::BaseDatabaseMigration>> migrations = {}) {
    engine::GameObject* object = runtime.createObject("Database");
    object->setActive(false);
    auto database = object->addComponent<CountingDatabase>();
    database->setSaveData({&data, &inventory});
    database->setMigrations(std::move(migrations));
    object->setActive(true);
    return database;
  }

  test::TempFolder _temp;
  engine::DataFolder _folder;
  engine::Settings _settings;
  engine::Preferences _preferences;
  Vorn::DB::SaveEnvironment _environment;
  engine::SceneRuntime runtime;
  DataSO data;
  VornCore::InventorySO inventory;
};

// Comparing whole files works only because encryption is repeatable: the same key and text give
// the same bytes. Any change in member order, number format or encryption therefore shows up here.
TEST_F(DatabaseTest, GoldenFileLoadsAndRewritesByteForByte) {
  fs::copy_file(kGolden / "savegame.sdata", saveFile());
  Database* database = makeDatabase();
  EXPECT_TRUE(data.isRated);
  EXPECT_EQ(data.levelFreq, 3);
  EXPECT_EQ(data.tutorialIndex, 2);
  EXPECT_EQ(data.level, 7);
  EXPECT_EQ(data.firstLaunchTime, 1700000000000);
  EXPECT_EQ(data.initialPlayTime, 42);
  EXPECT_TRUE(data.disableHaptic);
  EXPECT_FALSE(data.sound);
  EXPECT_FLOAT_EQ(inventory.money, 123.45f);

  EXPECT_EQ(database->GetSaveDataJson(Vorn::DB::Formatting::None), fileText(kGolden / "golden.json"));
  database->SaveImmediately();
  EXPECT_EQ(fileText(saveFile()), fileText(kGolden / "savegame.sdata"));
}

// Loading merges into the assets instead of replacing them: level is absent from the save and
// stays 3, and the inventory, absent altogether, keeps its 50. The stored name must not rename the
// asset, since the assets are matched with their saved members by identity.
TEST_F(DatabaseTest, MergeKeepsMissingFieldsAndIgnoresUnknownMembers) {
  writeSave(R"({"Other.Asset":{"level":40},"DataSO":{"tutorialIndex":4,"extra":1,"name":"Renamed","hideFlags":3}})");
  makeDatabase();
  EXPECT_EQ(data.tutorialIndex, 4);
  EXPECT_EQ(data.level, 3);
  EXPECT_EQ(data.name(), "DataSO");
  EXPECT_FLOAT_EQ(inventory.money, 50.f);
}

// With no save file the assets are reset and a write is requested, which the first frame carries
// out. The migration is marked as applied without running, and its mark appears with the file, not
// before it.
TEST_F(DatabaseTest, FirstLaunchResetsAndWritesBeforeTheFirstFrame) {
  auto migration = std::make_unique<TestMigration>();
  migration->setId("7");
  Database* database = makeDatabase({migration.get()});
  EXPECT_EQ(data.level, 1);
  EXPECT_FLOAT_EQ(inventory.money, 0.f);
  EXPECT_FALSE(fs::exists(saveFile()));
  EXPECT_FALSE(_preferences.hasKey("DB_MIG_7"));
  runtime.frame(1.f / 60.f);
  EXPECT_TRUE(fs::exists(saveFile()));
  EXPECT_FALSE(database->savePending());
  EXPECT_EQ(_preferences.getInt("DB_MIG_7"), 1);
  EXPECT_EQ(migration->runs, 0);
}

TEST_F(DatabaseTest, ThreeRequestsInOneFrameGiveOneWrite) {
  writeSave(R"({"DataSO":{"level":5}})");
  CountingDatabase* database = makeDatabase();
  runtime.frame(1.f / 60.f);
  // Loading a good save asks for no write by itself, so the count below starts from zero.
  ASSERT_EQ(database->writes, 0);
  database->Save();
  EncryptedDatabase::SaveGame();
  inventory.increase(1.f);
  EXPECT_EQ(database->writes, 0);
  runtime.frame(1.f / 60.f);
  EXPECT_EQ(database->writes, 1);
  runtime.frame(1.f / 60.f);
  EXPECT_EQ(database->writes, 1);
}

// Holds one broken save; the contents are an owned string because most of them are encrypted while
// the test runs.
struct FailureRow {
  const char* name;
  std::string fileContents;  // as stored on disk
  bool keptAside;
};

TEST_F(DatabaseTest, UnreadableFilesLeaveAssetsAndDiskIntact) {
  auto encrypt = [](std::string_view key, std::string_view plain) {
    return EncryptedDatabase::EncryptString(key, plain).value();
  };
  const FailureRow rows[] = {
      {"wrong key", encrypt("AnotherKey123456", R"({"DataSO":{"level":9}})"), true},
      {"bad Base64", "not base64!", true},
      {"bad JSON", encrypt(kKey, R"({"DataSO":{"level":)"), true},
      {"not an object", encrypt(kKey, "[1,2]"), true},
      {"wrong field type", encrypt(kKey, R"({"DataSO":{"level":"high"}})"), true},
      {"JSON null", encrypt(kKey, "null"), true},
      // Far deeper than any save, in a member no asset reads: refused before anything recurses.
      {"nested too deep", encrypt(kKey, R"({"DataSO":{"level":9},"Other":)" + tooDeep() + "}"), true},
  };
  for (const FailureRow& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row gets its own folder and environment, so a copy kept aside by an earlier row cannot
    // satisfy the check of a later one.
    test::TempFolder folder;
    engine::DataFolder dataFolder(folder.path());
    engine::Settings settings(dataFolder);
    settings.set("saveKey", kKey);
    engine::Preferences preferences(dataFolder);
    Vorn::DB::SaveEnvironment environment{&dataFolder, &settings, &preferences};
    EncryptedDatabase::bindEnvironment(&environment);
    fs::path file = folder.path() / "savegame.sdata";
    engine::writeAtomically(file, row.fileContents);
    data.level = 3;
    inventory.money = 50.f;

    makeDatabase();
    EXPECT_EQ(data.level, 3);
    EXPECT_FLOAT_EQ(inventory.money, 50.f);
    // The broken file is copied, not moved: the original and the copy must both hold the same
    // bytes.
    EXPECT_EQ(fileText(file), row.fileContents);
    EXPECT_EQ(fs::exists(folder.path() / "savegame.sdata.bad"), row.keptAside);
    if (row.keptAside) {
      EXPECT_EQ(fileText(folder.path() / "savegame.sdata.bad"), row.fileContents);
    }
    // The environment is local to this pass of the loop and must be unbound before it goes away.
    EncryptedDatabase::bindEnvironment(nullptr);
  }
}

// One bad member costs only its own asset: the others load, and the next write keeps them.
TEST_F(DatabaseTest, ABadMemberKeepsItsAssetAndTheOthersLoad) {
  // Level and money are the values expected after the load, so 3 or 50 means that the asset kept
  // what it had.
  struct Row {
    const char* name;
    const char* plain;
    int level;
    float money;
    bool keptAside;
    const char* reason = nullptr;  // in the log line, when given
  };
  // An asset is taken whole or not at all: with a level of 12 but a tutorial index of -1, the
  // level stays 3 too. A number in float form passes when it is whole, so 12.0 loads as 12 while
  // 12.5 is refused.
  const Row rows[] = {
      {"bad money", R"({"DataSO":{"level":12,"tutorialIndex":4},"VornCore.InventorySO":{"money":"lots"}})", 12, 50.f, true,
       "field 'money': a string where a number belongs"},
      {"money not a number", R"({"DataSO":{"level":12,"tutorialIndex":4},"VornCore.InventorySO":{"money":"NaN"}})", 12,
       50.f, true, "field 'money': a string where a number belongs"},
      {"money infinite", R"({"DataSO":{"level":12,"tutorialIndex":4},"VornCore.InventorySO":{"money":"Infinity"}})", 12,
       50.f, true, "field 'money': a string where a number belongs"},
      {"bad level", R"({"DataSO":{"level":"high","tutorialIndex":4},"VornCore.InventorySO":{"money":7}})", 3, 7.f, true},
      {"member not an object", R"({"DataSO":[12],"VornCore.InventorySO":{"money":7}})", 3, 7.f, true},
      {"int in float form", R"({"DataSO":{"level":12.0,"tutorialIndex":4},"VornCore.InventorySO":{"money":7}})", 12, 7.f,
       false},
      {"int with a fraction", R"({"DataSO":{"level":12.5},"VornCore.InventorySO":{"money":7}})", 3, 7.f, true},
      // Progress that no level answers to: Play would open an empty level, the next win overflow.
      {"level zero", R"({"DataSO":{"level":0,"tutorialIndex":4},"VornCore.InventorySO":{"money":7}})", 3, 7.f, true,
       "field 'level': number 0 is out of range"},
      {"level negative", R"({"DataSO":{"level":-2147483648},"VornCore.InventorySO":{"money":7}})", 3, 7.f, true,
       "number -2147483648 is out of range"},
      {"tutorial index negative", R"({"DataSO":{"level":12,"tutorialIndex":-1},"VornCore.InventorySO":{"money":7}})",
       3, 7.f, true, "field 'tutorialIndex': number -1 is out of range"},
      {"largest level", R"({"DataSO":{"level":2147483647},"VornCore.InventorySO":{"money":7}})", 2147483647, 7.f,
       false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The rows share one folder and the same assets, so the copy and the values left by the
    // previous row have to be cleared.
    fs::remove(_temp.path() / "savegame.sdata.bad");
    data.level = 3;
    data.tutorialIndex = 0;
    inventory.money = 50.f;
    writeSave(row.plain);
    engine::Log::Capture log;
    CountingDatabase* database = makeDatabase();
    EXPECT_EQ(data.level, row.level);
    EXPECT_FLOAT_EQ(inventory.money, row.money);
    EXPECT_EQ(fs::exists(_temp.path() / "savegame.sdata.bad"), row.keptAside);
    EXPECT_EQ(log.contains("keeps its values, the other assets are loaded"), row.keptAside);
    if (row.reason) {
      EXPECT_TRUE(log.contains(row.reason)) << log.text();
    }

    // Writes the mixed state, wipes the values in memory and loads again. In the "bad money" row
    // the new file must hold both the loaded level 12 and the kept money 50.
    database->SaveImmediately();
    data.level = 0;
    inventory.money = 0.f;
    makeDatabase();
    EXPECT_EQ(data.level, row.level);
    EXPECT_FLOAT_EQ(inventory.money, row.money);
  }
}

TEST_F(DatabaseTest, BadJsonLogsTheDeserializingMessage) {
  const std::pair<std::string, const char*> cases[] = {
      {"{broken", "not valid JSON at line 1, column 2"},
      {"null", "the save holds null, not an object"},
      {tooDeep(), "JSON nested deeper than 256 levels"},
  };
  for (const auto& [plain, reason] : cases) {
    SCOPED_TRACE(reason);
    writeSave(plain);
    engine::Log::Capture log;
    makeDatabase();
    EXPECT_TRUE(log.contains("[EncryptedDatabase::Load] Error deserializing save data, couldn't load!"));
    EXPECT_TRUE(log.contains(reason)) << log.text();
    // The log may be shown or passed on, so an error message must not contain the key.
    EXPECT_FALSE(log.contains(kKey));
  }
}

TEST_F(DatabaseTest, FailingMigrationIsDiscardedAndRunsAgainNextTime) {
  writeSave(R"({"DataSO":{"level":7}})");
  auto failing = std::make_unique<TestMigration>();
  failing->setId("fail");
  failing->fail = true;
  engine::Log::Capture log;
  makeDatabase({failing.get()});
  EXPECT_EQ(failing->runs, 1);
  // The failed migration had already put 99 into the document; 7 shows that the assets were filled
  // from the unmigrated save.
  EXPECT_EQ(data.level, 7);
  EXPECT_TRUE(log.contains("[EncryptedDatabase::Load] Migration failed! (boom)"));
  runtime.frame(1.f / 60.f);
  // Without a mark the migration counts as not applied, so the next launch tries it again.
  EXPECT_FALSE(_preferences.hasKey("DB_MIG_fail"));
}

TEST_F(DatabaseTest, MigrationMarkIsStoredOnlyAfterTheWriteAndAppliedOnesAreSkipped) {
  writeSave(R"({"DataSO":{"level":7}})");
  auto applied = std::make_unique<TestMigration>();
  applied->setId("old");
  // A mark from an earlier launch is what makes the database skip this migration.
  _preferences.setInt("DB_MIG_old", 1);
  auto fresh = std::make_unique<TestMigration>();
  fresh->setId("new");
  Database* database = makeDatabase({applied.get(), fresh.get()});
  EXPECT_EQ(applied->runs, 0);
  EXPECT_EQ(fresh->runs, 1);
  EXPECT_EQ(data.level, 99);
  EXPECT_TRUE(database->savePending());
  // The mark has to wait for the write. Were it stored first and the game ended in between, the
  // next launch would find the old save and skip the migration it still needs.
  EXPECT_FALSE(_preferences.hasKey("DB_MIG_new"));
  runtime.frame(1.f / 60.f);
  EXPECT_EQ(_preferences.getInt("DB_MIG_new"), 1);
}

// A save that cannot even be copied aside is the only copy of the progress: nothing writes over it.
TEST_F(DatabaseTest, ASaveThatCannotBeReadIsNeverWrittenOver) {
  writeSave(R"({"DataSO":{"level":42}})");
  const std::string old = fileText(saveFile());
  fs::permissions(saveFile(), fs::perms::none);
  engine::Log::Capture log;
  CountingDatabase* database = nullptr;
  {
    // File permissions do not stop the root user on POSIX systems, so the load has to run in this
    // scope for the file to be truly unreadable.
    test::ActingAsNobody nobody;
    ASSERT_TRUE(nobody.works());
    database = makeDatabase();
  }
  EXPECT_EQ(data.level, 3);
  data.level = 4;
  // Neither an immediate save nor the 120 frames after it, two seconds of game time, may replace
  // the file, even though it could be replaced once the scope above has ended.
  database->SaveImmediately();
  for (int i = 0; i < 120; ++i) runtime.frame(1.f / 60.f);
  EXPECT_EQ(database->writes, 0);
  EXPECT_TRUE(log.contains("the unreadable file could not be copied aside")) << log.text();
  EXPECT_TRUE(log.contains("progress is not saved over it")) << log.text();
  // The test needs the permission back to read the file for the comparison.
  fs::permissions(saveFile(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fileText(saveFile()), old);
  EXPECT_FALSE(fs::exists(_temp.path() / "savegame.sdata.bad"));
}

TEST_F(DatabaseTest, FailedWriteKeepsTheOldFileAndIsRetried) {
  writeSave(R"({"DataSO":{"level":7}})");
  std::string old = fileText(saveFile());
  Database* database = makeDatabase();
  runtime.frame(1.f / 60.f);

  // A data folder that cannot exist: every write fails.
  test::TempFolder broken;
  // A regular file stands where the path needs a folder, so creating the data folder fails whoever
  // runs the test.
  broken.write("file", "x");
  engine::DataFolder unusable(broken.path() / "file" / "inside");
  Vorn::DB::SaveEnvironment failing{&unusable, &_settings, &_preferences};
  // The environment is swapped after the load, so loading succeeds and only the writing fails.
  EncryptedDatabase::bindEnvironment(&failing);
  data.level = 8;
  database->Save();
  runtime.frame(1.f / 60.f);
  EXPECT_TRUE(database->savePending());
  EXPECT_EQ(fileText(saveFile()), old);

  EncryptedDatabase::bindEnvironment(&_environment);
  // The loop allows 70 frames, about 1.17 seconds, which is just enough to pass the first retry
  // after one second.
  for (int i = 0; i < 70 && database->savePending(); ++i) runtime.frame(1.f / 60.f);
  EXPECT_FALSE(database->savePending());
  EXPECT_NE(fileText(saveFile()), old);
}

TEST_F(DatabaseTest, AWriteThatKeepsFailingIsLoggedOnceAndTriedLessAndLessOften) {
  writeSave(R"({"DataSO":{"level":7}})");
  Database* database = makeDatabase();
  runtime.frame(1.f / 60.f);
  test::TempFolder broken;
  broken.write("file", "x");
  engine::DataFolder unusable(broken.path() / "file" / "inside");
  Vorn::DB::SaveEnvironment failing{&unusable, &_settings, &_preferences};
  EncryptedDatabase::bindEnvironment(&failing);
  auto seconds = [&](int n) {
    for (int i = 0; i < n * 60; ++i) runtime.frame(1.f / 60.f);
  };
  engine::Log::Capture log;
  data.level = 8;
  database->Save();
  // In these 60 seconds the write is tried at about 0, 1, 3, 7, 15 and 31 seconds, yet the failure
  // may be logged just once.
  seconds(60);
  auto count = [&](std::string_view text) {
    int lines = 0;
    for (const auto& line : log.lines()) lines += line.text.find(text) != std::string::npos;
    return lines;
  };
  EXPECT_EQ(count("Cannot create data folder"), 1) << log.text();

  // Tries after 1, 2, 4, 8, 16 and 32 s: the next comes at 63 s, not in the next second.
  EncryptedDatabase::bindEnvironment(&_environment);
  seconds(1);
  EXPECT_TRUE(database->savePending());
  // The clock stood at 61 seconds before this call and stands at 64 after it, past the try due at
  // 63.
  seconds(3);
  EXPECT_FALSE(database->savePending());
  EXPECT_EQ(count("[Database] the save is written again"), 1);
  EXPECT_NE(EncryptedDatabase::DecryptString(kKey, fileText(saveFile())).value().find("\"level\":8"), std::string::npos);
}

TEST_F(DatabaseTest, PendingSaveIsFlushedAtQuit) {
  writeSave(R"({"DataSO":{"level":7}})");
  Database* database = makeDatabase();
  runtime.frame(1.f / 60.f);
  data.level = 12;
  database->Save();
  // No frame runs after the request, so only the quit notice can have written the save.
  runtime.notifyQuit();
  EXPECT_FALSE(database->savePending());
  EXPECT_NE(EncryptedDatabase::DecryptString(kKey, fileText(saveFile())).value().find("\"level\":12"), std::string::npos);
}

TEST_F(DatabaseTest, LegacyFileIsImportedWrittenThenDeleted) {
  _temp.write("savegame.sdata", "corrupt, and must not be read");
  // The file is named after the asset's type and its place in the save list: the inventory is
  // second, hence 1.
  std::string legacy = "savedata/VornCore.InventorySO_1.sdata";
  engine::Bytes stream = engine::writeNrbfString(R"({"money":321.5})");
  _temp.write(legacy, engine::asText(stream));
  engine::Log::Capture log;
  Database* database = makeDatabase();
  EXPECT_FLOAT_EQ(inventory.money, 321.5f);
  // The legacy file is deleted only after the new save is on disk, so the progress exists in at
  // least one file at any moment.
  EXPECT_TRUE(fs::exists(_temp / legacy));
  EXPECT_FALSE(log.contains("[EncryptedDatabase::Load]"));
  runtime.frame(1.f / 60.f);
  EXPECT_FALSE(database->savePending());
  EXPECT_FALSE(fs::exists(_temp / legacy));
  EXPECT_TRUE(fs::is_directory(_temp / "savedata"));
  EXPECT_NE(EncryptedDatabase::DecryptString(kKey, fileText(saveFile())).value().find("\"money\":321.5"),
            std::string::npos);
}

// A legacy file that could not be deleted (a read-only "savedata") is there again at every launch.
TEST_F(DatabaseTest, ALegacyFileLeftBehindNeverComesBackOverNewerProgress) {
  const std::string legacy = "savedata/DataSO_0.sdata";
  const std::string stream = engine::asText(engine::writeNrbfString(R"({"level":5})"));
  _temp.write(legacy, stream);
  // Dates the legacy file an hour back, so it is clearly older than the save whatever the
  // resolution of file times.
  const auto legacyTime = fs::last_write_time(_temp / legacy) - std::chrono::hours(1);
  fs::last_write_time(_temp / legacy, legacyTime);
  Database* first = makeDatabase();
  ASSERT_EQ(data.level, 5);
  runtime.frame(1.f / 60.f);
  // A second preferences object on the same folder looks for the mark, so it must have been stored
  // and not just held in memory.
  EXPECT_TRUE(engine::Preferences(_folder).hasKey(Database::kLegacyImportMark)) << "recorded with the first write";
  data.level = 42;
  first->SaveImmediately();
  // The first database is destroyed so that it cannot take part in the frames run for the next
  // one.
  runtime.destroyImmediate(&first->gameObject());

  struct Case {
    const char* name;
    bool markKept;
  };
  for (const Case& c : {Case{"import recorded", true}, Case{"mark lost, the save is newer", false}}) {
    SCOPED_TRACE(c.name);
    // With the mark gone, the file times are all that is left to show that the legacy progress is
    // out of date.
    if (!c.markKept) _preferences.deleteKey(Database::kLegacyImportMark);
    _temp.write(legacy, stream);
    fs::last_write_time(_temp / legacy, legacyTime);
    // Neither file holds level 0: a result of 42 must come from the save, and 5 would mean that
    // the legacy file won.
    data.level = 0;
    Database* next = makeDatabase();
    EXPECT_EQ(data.level, 42);
    runtime.frame(1.f / 60.f);
    EXPECT_NE(EncryptedDatabase::DecryptString(kKey, fileText(saveFile())).value().find("\"level\":42"),
              std::string::npos);
    runtime.destroyImmediate(&next->gameObject());
  }
}

// A legacy file that cannot be read is moved aside rather than copied, so the next launch does not
// meet it again. The normal save is then loaded, which gives level 7 and not 30.
TEST_F(DatabaseTest, MalformedLegacyStreamIsKeptAsideAndNotImported) {
  std::string legacy = "savedata/DataSO_0.sdata";
  engine::Bytes stream = engine::writeNrbfString(R"({"level":30})");
  stream.back() = 0x0C;  // not MessageEnd
  writeSave(R"({"DataSO":{"level":7}})");
  _temp.write(legacy, engine::asText(stream));
  makeDatabase();
  EXPECT_EQ(data.level, 7);
  EXPECT_FALSE(fs::exists(_temp / legacy));
  EXPECT_EQ(fileText(_temp / (legacy + ".bad")), engine::asText(stream));
}

// The component starts without any assets, so even an explicit reset changes nothing and no empty
// save is written.
TEST_F(DatabaseTest, EmptySaveListDoesNothing) {
  engine::GameObject* object = runtime.createObject("Database");
  auto database = object->addComponent<Database>();
  database->ResetDatabase();
  runtime.frame(1.f / 60.f);
  EXPECT_EQ(data.level, 3);
  EXPECT_FALSE(fs::exists(saveFile()));
}

}  // namespace
