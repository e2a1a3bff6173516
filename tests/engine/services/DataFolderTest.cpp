/*
 * Checks how the data folder is chosen and how file names are joined to it. resolve() takes the
 * candidate folders as arguments, so the cases run without changing the process environment.
 * path() creates the folder when first used and refuses names that do not lead to something inside
 * it.
 */
#include "engine/services/DataFolder.h"

#include <gtest/gtest.h>

#include "engine/services/Log.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

TEST(DataFolder, ResolutionOrder) {
  struct Case {
    const char* overrideDir;
    const char* xdg;
    const char* home;
    std::optional<fs::path> expected;
  };
  // An override is used as it is, while the app name is appended to the other bases. A relative or
  // empty xdg value counts as unset and falls through to home.
  const Case cases[] = {
      {"/data/override", "/xdg", "/home/p", fs::path("/data/override")},
      {"", "/xdg", "/home/p", fs::path("/xdg/digfall")},
      {"", nullptr, "/home/p", fs::path("/home/p/.local/share/digfall")},
      {"", "", "/home/p", fs::path("/home/p/.local/share/digfall")},
      {"", "relative/xdg", "/home/p", fs::path("/home/p/.local/share/digfall")},
      {"", nullptr, nullptr, std::nullopt},
      {"", "", "", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::DataFolder::resolve("digfall", c.overrideDir, c.xdg, c.home), c.expected)
        << c.overrideDir << " | " << (c.xdg ? c.xdg : "(unset)") << " | "
        << (c.home ? c.home : "(unset)");
  }
}

TEST(DataFolder, RelativeOverrideBecomesAbsolute) {
  auto root = engine::DataFolder::resolve("digfall", "some/dir", nullptr, nullptr);
  ASSERT_TRUE(root);
  EXPECT_TRUE(root->is_absolute());
  EXPECT_EQ(*root, fs::current_path() / "some/dir");
}

TEST(DataFolder, CreatesFolderOnFirstUseAndJoins) {
  test::TempFolder tmp;
  engine::DataFolder folder(tmp / "a/b/digfall");
  EXPECT_FALSE(fs::exists(folder.root()));
  auto file = folder.path("savedata/DataSO_0.sdata");
  ASSERT_TRUE(file);
  EXPECT_EQ(*file, tmp / "a/b/digfall/savedata/DataSO_0.sdata");
  EXPECT_TRUE(fs::is_directory(folder.root()));
}

TEST(DataFolder, RefusesNamesOutsideTheFolder) {
  test::TempFolder tmp;
  engine::DataFolder folder(tmp / "digfall");
  // "a/.." does not climb out, but it names the folder itself and is refused as well.
  for (const char* name : {"", "/etc/passwd", "../escape", "savedata/../../escape", "a/..", ".."}) {
    engine::Log::Capture log;
    EXPECT_FALSE(folder.path(name).has_value()) << name;
    EXPECT_TRUE(log.contains("Refused file name")) << name;
  }
  // Dots are refused only as a whole path component, so "..hidden" and "a..b" are ordinary names.
  for (const char* name : {"prefs.json", "savedata/x.sdata", "..hidden", "a..b"}) {
    EXPECT_TRUE(folder.path(name).has_value()) << name;
  }
}
