/*
 * Exercises the lookup order, the writing and the failure handling of settings.json. The tests
 * prepare the file first and then build a Settings object, since the file is loaded at
 * construction; a further object shows what really reached the disk. The environment is consulted
 * by get() itself. When the file could not be loaded, set() must refuse, so that the old content
 * survives.
 */
#include "engine/services/Settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/services/AtomicFile.h"
#include "engine/services/DataFolder.h"
#include "engine/services/Log.h"
#include "support/ActingAsNobody.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kEnv = "DIGFALL_TEST_SETTING";

class SettingsTest : public ::testing::Test {
 protected:
  // Cleared before the test in case the variable was inherited, and again afterwards because later
  // tests in this process share the environment.
  void SetUp() override { unsetenv(kEnv); }
  void TearDown() override { unsetenv(kEnv); }

  // A failed ASSERT leaves only this helper; the calling test records the failure and carries on.
  void writeFile(std::string_view text) {
    ASSERT_TRUE(engine::writeAtomically(*folder.path("settings.json"), text));
  }

  test::TempFolder tmp;
  // Must stay below tmp: its initializer uses tmp, and members are built in the order of
  // declaration.
  engine::DataFolder folder{tmp / "digfall"};
};

}  // namespace

TEST_F(SettingsTest, EnvironmentWinsOverFile) {
  writeFile(R"({"backendUrl": "https://from-file", "fontPath": "/f.ttf"})");
  engine::Settings settings(folder);
  EXPECT_EQ(settings.get("backendUrl", kEnv), "https://from-file");
  setenv(kEnv, "https://from-env", 1);
  // The same object sees the new value, so the variable is read at the time of the call and not
  // remembered from construction.
  EXPECT_EQ(settings.get("backendUrl", kEnv), "https://from-env");
  setenv(kEnv, "", 1);
  EXPECT_EQ(settings.get("backendUrl", kEnv), "https://from-file");
  EXPECT_EQ(settings.get("fontPath", ""), "/f.ttf");
  EXPECT_FALSE(settings.get("saveKey", kEnv).has_value());
}

TEST_F(SettingsTest, SetWritesOwnerOnlyFileAndNeverLogsValue) {
  const std::string secret = "s3cr3t-pass-phrase";
  // Started before the Settings objects are built, so the search at the end covers lines from
  // loading as well as from writing.
  engine::Log::Capture log;
  {
    engine::Settings settings(folder);
    ASSERT_TRUE(settings.set(engine::Settings::kCipherPassPhrase.key, secret));
    ASSERT_TRUE(settings.set("backendToken", "tok-" + secret));
  }
  const fs::path file = folder.root() / "settings.json";
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  // This object has to take both values from disk, so it also shows that the second set() kept the
  // key written by the first.
  engine::Settings reread(folder);
  EXPECT_EQ(reread.get(engine::Settings::kCipherPassPhrase), secret);
  EXPECT_EQ(reread.get("backendToken", ""), "tok-" + secret);
  EXPECT_EQ(log.text().find(secret), std::string::npos) << log.text();
}

TEST_F(SettingsTest, MalformedFileIsLoggedByKeyOnlyAndLeftAlone) {
  const std::string secret = "hunter2-value";
  // Text that is not complete JSON, a value that is not a string, and a root that is not an
  // object. In the second case saveKey itself is well formed, yet get() must return nothing: one
  // bad entry discards the whole file.
  for (const std::string& text : {"{\"saveKey\": \"" + secret + "\"",  // cut short
                                  "{\"saveKey\": \"" + secret + "\", \"fontPath\": 5}",
                                  "[\"" + secret + "\"]"}) {
    writeFile(text);
    engine::Log::Capture log;
    engine::Settings settings(folder);
    EXPECT_FALSE(settings.get("saveKey", kEnv).has_value()) << text;
    EXPECT_FALSE(settings.set("saveKey", "replacement")) << text;
    EXPECT_EQ(engine::readFile(folder.root() / "settings.json"), text);
    EXPECT_FALSE(log.lines().empty());
    EXPECT_EQ(log.text().find(secret), std::string::npos) << log.text();
  }
}

TEST_F(SettingsTest, UnreadableFileIsLoggedAndNeverOverwritten) {
  const std::string text = R"({"saveKey": "TheKeyOfTheSave!"})";
  writeFile(text);
  const fs::path file = folder.root() / "settings.json";
  fs::permissions(file, fs::perms::none);
  engine::Log::Capture log;
  std::optional<engine::Settings> settings;
  {
    // Root ignores permission bits, so the file is loaded under another identity, and the test
    // stops if the switch did not work. The optional lets the object be built in this scope and
    // used after it.
    test::ActingAsNobody nobody;
    ASSERT_TRUE(nobody.works());
    settings.emplace(folder);
  }
  EXPECT_FALSE(settings->get("saveKey", kEnv).has_value());
  EXPECT_TRUE(log.contains("settings.json' cannot be read; ignoring it and leaving it as it is")) << log.text();
  // The other identity has ended by now, so the refusal must come from the failed load and not
  // from a lack of rights to the folder.
  EXPECT_FALSE(settings->set("saveKey", "ANewKeyOverTheOld"));
  fs::permissions(file, fs::perms::owner_read);
  EXPECT_EQ(engine::readFile(file), text);
}

// The file holds the save key: one that other users could read is made owner-only once, and a
// link is never followed to change the file it points to.
TEST_F(SettingsTest, AFileOthersCanReadIsMadeOwnerOnly) {
  const fs::path file = folder.root() / "settings.json";
  writeFile(R"({"fontPath": "/f.ttf"})");
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
  const fs::path linked = tmp / "elsewhere.json";
  ASSERT_TRUE(engine::writeAtomically(linked, "{}"));
  fs::permissions(linked, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
  {
    engine::Log::Capture log;
    engine::Settings settings(folder);
    EXPECT_EQ(settings.get("fontPath", ""), "/f.ttf");
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(log.lines().size(), 1u) << log.text();
    EXPECT_TRUE(log.contains("now readable by its owner only")) << log.text();
  }
  {
    // The mode was corrected by the previous object, so a second load has nothing to change or
    // report.
    engine::Log::Capture log;
    engine::Settings again(folder);
    EXPECT_TRUE(log.lines().empty()) << log.text();
  }
  fs::remove(file);
  fs::create_symlink(linked, file);
  engine::Settings throughLink(folder);
  EXPECT_NE(fs::status(linked).permissions() & fs::perms::others_read, fs::perms::none);
}

TEST_F(SettingsTest, FailedWriteKeepsPreviousValue) {
  engine::Settings settings(folder);
  ASSERT_TRUE(settings.set("backendUrl", "https://a"));
  const fs::path file = folder.root() / "settings.json";
  fs::remove(file);
  fs::create_directory(file);  // a folder in the way makes the rename fail
  EXPECT_FALSE(settings.set("backendUrl", "https://b"));
  // A folder now sits at the file's name, so the value can only come from memory, where a failed
  // set() must leave the old one.
  EXPECT_EQ(settings.get("backendUrl", ""), "https://a");
}
