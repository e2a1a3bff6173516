/*
 * Resolves the 16-byte save key from the environment or the settings file, and checks when a new
 * one is made and when the request is refused. The environment variable wins over the stored key;
 * with neither, a key is made and written to settings.json. When settings.json exists but cannot
 * be read, resolving fails and the entry stays as it was. Each test works in its own temporary
 * folder, and the result is either a key or an error text.
 */
#include "framework/database/SaveEnvironment.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "engine/services/AtomicFile.h"
#include "engine/services/DataFolder.h"
#include "engine/services/Log.h"
#include "engine/services/Settings.h"
#include "tests/support/ActingAsNobody.h"
#include "tests/support/TempFolder.h"

namespace {

class SaveEnvironmentTest : public ::testing::Test {
 protected:
  // The variable belongs to the whole process and wins over the settings, so a value left by the
  // shell or another test would hide the stored key; it is cleared before and after.
  SaveEnvironmentTest() : folder(temp.path()) { ::unsetenv("DIGFALL_SAVE_KEY"); }
  ~SaveEnvironmentTest() override { ::unsetenv("DIGFALL_SAVE_KEY"); }

  test::TempFolder temp;
  // Declared after temp because members are built in declaration order and this one takes temp's
  // path.
  engine::DataFolder folder;
};

TEST_F(SaveEnvironmentTest, FirstLaunchMakesAPrintableKeyStoredOwnerOnly) {
  engine::Settings settings(folder);
  engine::Log::Capture log;
  auto key = Vorn::DB::resolveSaveKey(settings);
  ASSERT_TRUE(key) << key.error();
  EXPECT_EQ(key.value().size(), 16u);
  // The cast matters because isalnum is undefined for negative values other than EOF, which a
  // plain char can hold.
  for (char c : key.value()) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)));
  EXPECT_FALSE(log.contains(key.value()));
  auto perms = std::filesystem::status(temp / "settings.json").permissions();
  EXPECT_EQ(perms & std::filesystem::perms::all, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  // A second Settings on the same folder must find the key in the file, not in the first object's
  // memory.
  engine::Settings reread(folder);
  EXPECT_EQ(Vorn::DB::resolveSaveKey(reread).value(), key.value());
}

TEST_F(SaveEnvironmentTest, EnvironmentWinsAndWrongLengthsAreRefused) {
  engine::Settings settings(folder);
  settings.set("saveKey", "FromTheFile12345");
  EXPECT_EQ(Vorn::DB::resolveSaveKey(settings).value(), "FromTheFile12345");
  ::setenv("DIGFALL_SAVE_KEY", "FromTheEnviron16", 1);
  EXPECT_EQ(Vorn::DB::resolveSaveKey(settings).value(), "FromTheEnviron16");
  // These are 5 and 17 bytes long. The stored key is still valid, yet a wrong length in the
  // environment is an error and not a reason to fall back to it.
  for (const char* bad : {"short", "seventeen-chars-x"}) {
    ::setenv("DIGFALL_SAVE_KEY", bad, 1);
    auto refused = Vorn::DB::resolveSaveKey(settings);
    ASSERT_FALSE(refused) << bad;
    EXPECT_NE(refused.error().find("16 bytes"), std::string::npos);
    EXPECT_EQ(refused.error().find(bad), std::string::npos);
  }
}

// A settings file that is there but unreadable holds the key to the existing save: no new key
// is made over it, and nothing is saved until it can be read.
TEST_F(SaveEnvironmentTest, AnUnreadableSettingsFileStopsSavingAndKeepsItsKey) {
  const std::string text = R"({"saveKey": "TheKeyOfTheSave!"})";
  ASSERT_TRUE(engine::writeAtomically(temp / "settings.json", text, engine::FileAccess::OwnerOnly));
  std::filesystem::permissions(temp / "settings.json", std::filesystem::perms::none);
  engine::Log::Capture log;
  // Settings is built while the ActingAsNobody object lives, since a root process would read the
  // file despite its permission bits; the pointer carries it out of that scope.
  auto settings = [&] {
    test::ActingAsNobody nobody;
    EXPECT_TRUE(nobody.works());
    return std::make_unique<engine::Settings>(folder);
  }();
  auto key = Vorn::DB::resolveSaveKey(*settings);
  EXPECT_FALSE(key);
  EXPECT_NE(key.error().find("nothing will be saved"), std::string::npos) << key.error();
  std::filesystem::permissions(temp / "settings.json", std::filesystem::perms::owner_read);
  EXPECT_EQ(engine::readFile(temp / "settings.json"), text);
}

// A settings.json that is a link to a file now gone, or a folder, is no missing file: the key it
// held may come back, so no new key is made and nothing takes the entry's place.
TEST_F(SaveEnvironmentTest, ADanglingLinkOrAFolderAsSettingsIsNeverReplaced) {
  namespace fs = std::filesystem;
  const fs::path entry = temp / "settings.json";
  for (const char* kind : {"dangling link", "folder"}) {
    SCOPED_TRACE(kind);
    fs::remove_all(entry);
    if (std::string(kind) == "folder") fs::create_directory(entry);
    else fs::create_symlink(temp / "moved-away.json", entry);
    engine::Log::Capture log;
    engine::Settings settings(folder);
    EXPECT_TRUE(log.contains("settings.json' cannot be read; ignoring it and leaving it as it is")) << log.text();
    auto key = Vorn::DB::resolveSaveKey(settings);
    EXPECT_FALSE(key);
    EXPECT_NE(key.error().find("nothing will be saved"), std::string::npos) << key.error();
    // symlink_status looks at the entry itself; status would follow the dangling link and report
    // it as not found.
    EXPECT_EQ(fs::symlink_status(entry).type(), std::string(kind) == "folder" ? fs::file_type::directory : fs::file_type::symlink);
    EXPECT_FALSE(fs::exists(temp / "moved-away.json"));
  }
}

}  // namespace
