/*
 * Exercises the preference store through real files in a temporary folder. A store loads
 * prefs.json when it is built, keeps changes in memory, and writes them on save() or, if any are
 * pending, on destruction. Tests therefore use scopes and temporaries to decide when a write
 * happens, then build a second store to see what reached the disk. The failure tests separate a
 * corrupt file, which is moved aside and replaced, from an unreadable one, which must stay as it
 * is.
 */
#include "engine/services/Preferences.h"

#include <gtest/gtest.h>

#include "engine/services/AtomicFile.h"
#include "engine/services/DataFolder.h"
#include "engine/services/Log.h"
#include "support/ActingAsNobody.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

class PreferencesTest : public ::testing::Test {
 protected:
  test::TempFolder tmp;
  // Must stay below tmp: members are built in order of declaration, and this path comes from tmp.
  engine::DataFolder folder{tmp / "digfall"};
  fs::path file() const { return folder.root() / "prefs.json"; }
};

TEST_F(PreferencesTest, RoundTripThroughFile) {
  {
    engine::Preferences prefs(folder);
    prefs.setInt("DB_MIG_first", 1);
    prefs.setInt("negative", -7);
    prefs.setFloat("volume", 0.25f);
    // A float without a fraction must still come back through getFloat after the trip through JSON
    // text.
    prefs.setFloat("whole", 2.f);
    prefs.setString("name", "Ünïcode \"quoted\"");
    prefs.setString("gone", "x");
    prefs.deleteKey("gone");
    EXPECT_TRUE(prefs.save());
    EXPECT_FALSE(prefs.dirty());
  }
  engine::Preferences prefs(folder);
  EXPECT_EQ(prefs.getInt("DB_MIG_first"), 1);
  EXPECT_EQ(prefs.getInt("negative"), -7);
  EXPECT_FLOAT_EQ(prefs.getFloat("volume"), 0.25f);
  EXPECT_FLOAT_EQ(prefs.getFloat("whole"), 2.f);
  EXPECT_EQ(prefs.getString("name"), "Ünïcode \"quoted\"");
  EXPECT_FALSE(prefs.hasKey("gone"));
}

TEST_F(PreferencesTest, DefaultsForMissingKeysAndOtherTypes) {
  engine::Preferences prefs(folder);
  prefs.setString("text", "5");
  prefs.setFloat("ratio", 0.5f);
  EXPECT_EQ(prefs.getInt("missing", 42), 42);
  // The stored string "5" is not converted to a number; a key of another type gives the default,
  // just like a missing one.
  EXPECT_EQ(prefs.getInt("text", 3), 3);
  EXPECT_EQ(prefs.getString("ratio", "d"), "d");
  EXPECT_FLOAT_EQ(prefs.getFloat("text", 1.5f), 1.5f);
  EXPECT_TRUE(prefs.hasKey("text"));
  prefs.setInt("text", 9);
  EXPECT_EQ(prefs.getInt("text"), 9);
}

// The unnamed store dies at the end of its statement, so its destructor has written the file
// before the next store reads it.
TEST_F(PreferencesTest, UnsavedChangesAreFlushedOnDestruction) {
  { engine::Preferences(folder).setInt("level", 3); }
  EXPECT_EQ(engine::Preferences(folder).getInt("level"), 3);
}

TEST_F(PreferencesTest, NothingIsWrittenWithoutChanges) {
  { engine::Preferences prefs(folder); }
  EXPECT_FALSE(fs::exists(file()));
}

TEST_F(PreferencesTest, CorruptFileIsMovedAside) {
  // A cut-off object, two valid JSON values that are not objects, and an empty file all count as
  // corrupt.
  for (const char* bad : {"{\"level\": 3", "[1, 2]", "\"text\"", ""}) {
    // Clears the copy from the previous pass, so the comparison below sees the file moved in this
    // one.
    fs::remove(folder.root() / "prefs.json.bad");
    ASSERT_TRUE(engine::writeAtomically(*folder.path("prefs.json"), bad));
    engine::Log::Capture log;
    engine::Preferences prefs(folder);
    EXPECT_FALSE(prefs.hasKey("level")) << bad;
    EXPECT_TRUE(log.contains("Corrupt preferences file")) << bad;
    EXPECT_FALSE(fs::exists(file())) << bad;
    EXPECT_EQ(engine::readFile(folder.root() / "prefs.json.bad"), bad);
    // Once the bad file is out of the way, the same store can save again.
    prefs.setInt("level", 1);
    EXPECT_TRUE(prefs.save());
    EXPECT_EQ(engine::Preferences(folder).getInt("level"), 1);
    fs::remove(file());
  }
}

TEST_F(PreferencesTest, UnreadableFileIsNeverWrittenOver) {
  const std::string text = R"({"haptic": 1, "level": 42})";
  ASSERT_TRUE(engine::writeAtomically(*folder.path("prefs.json"), text));
  fs::permissions(file(), fs::perms::none);
  engine::Log::Capture log;
  {
    // Root can read a file whatever its permission bits say, so the load has to run without root
    // rights to fail.
    test::ActingAsNobody nobody;
    ASSERT_TRUE(nobody.works());
    engine::Preferences prefs(folder);
    EXPECT_FALSE(prefs.hasKey("level"));
    prefs.setInt("level", 1);
    EXPECT_FALSE(prefs.save());
  }  // the destructor's save refuses too
  EXPECT_TRUE(log.contains("prefs.json' cannot be read; preferences will not be saved over it")) << log.text();
  fs::permissions(file(), fs::perms::owner_read);
  EXPECT_EQ(engine::readFile(file()), text);
}

TEST_F(PreferencesTest, NonFiniteFloatIsRefused) {
  engine::Preferences prefs(folder);
  engine::Log::Capture log;
  // JSON has no way to write infinity, so the value is turned down when set, before it can spoil a
  // save.
  prefs.setFloat("bad", std::numeric_limits<float>::infinity());
  EXPECT_FALSE(prefs.hasKey("bad"));
  EXPECT_TRUE(log.contains("non-finite"));
}

TEST_F(PreferencesTest, SaveReplacesTheFileWholeAndLeavesNoTemporaryFile) {
  engine::Preferences prefs(folder);
  prefs.setInt("coins", 1);
  ASSERT_TRUE(prefs.save());
  const fs::path snapshot = tmp / "snapshot.json";
  // The hard link is a second name for the same file data. Writing in place would change the
  // snapshot too, while a rename over prefs.json leaves it with the old text.
  fs::create_hard_link(file(), snapshot);
  const std::optional<std::string> before = engine::readFile(snapshot);
  ASSERT_TRUE(before);

  prefs.setInt("coins", 2);
  ASSERT_TRUE(prefs.save());
  EXPECT_EQ(engine::readFile(snapshot), before) << "the old file was replaced, not written over";
  EXPECT_NE(engine::readFile(file()), before);
  // The snapshot lies one level up in tmp, so prefs.json must be the single entry here.
  for (const auto& entry : fs::directory_iterator(folder.root()))
    EXPECT_EQ(entry.path().filename(), "prefs.json") << "left over: " << entry.path();
}
