/*
 * Runs the whole game without a window against a temporary data folder and checks what a later
 * start finds there. Progress is changed in one game object, written by a step, and read back by a
 * second game that shares nothing with the first but the folder. The other case breaks the link to
 * the settings, and with it the access to the key, and then mends it.
 */
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/services/AtomicFile.h"
#include "engine/services/Log.h"
#include "game/app/GameApp.h"
#include "game/data/DataSO.h"
#include "game/data/Database.h"
#include "tests/support/SavedProgress.h"
#include "tests/support/TempFolder.h"

namespace {

digfall::AppOptions headlessOptions(const test::TempFolder& data) {
  digfall::AppOptions options;
  options.headless = true;
  options.dataDir = data.path().string();
  options.contentDir = DIGFALL_CONTENT_DIR;
  return options;
}

TEST(DatabaseHeadlessTest, GameCreatesSavesAndReloadsTheSaveFile) {
  test::TempFolder data;
  {
    digfall::GameApp game(headlessOptions(data));
    ASSERT_TRUE(game.start());
    game.step();
    ASSERT_TRUE(std::filesystem::exists(data / "savegame.sdata"));
    auto saved = game.assets().load<DataSO>("data/DataSO.json");
    saved->level = 17;
    // This call only asks for a write; the step after it carries the write out, so the game must
    // not be destroyed between the two.
    Vorn::DB::EncryptedDatabase::SaveGame();
    game.step();
  }
  digfall::GameApp again(headlessOptions(data));
  ASSERT_TRUE(again.start());
  EXPECT_EQ(again.assets().load<DataSO>("data/DataSO.json")->level, 17);
}

// settings.json as a link whose file is gone (a moved dotfile, say) holds the only key to the
// save: the run must neither make a new key nor touch the save, so the progress is back as soon as
// the link is mended.
TEST(DatabaseHeadlessTest, ADanglingSettingsLinkNeverCostsTheSave) {
  namespace fs = std::filesystem;
  test::TempFolder data;
  ASSERT_TRUE(test::writeProgress(data, 9, 2));
  const std::optional<std::string> save = engine::readFile(data / "savegame.sdata");
  fs::rename(data / "settings.json", data / "moved.json");
  fs::create_symlink(data / "gone.json", data / "settings.json");
  {
    engine::Log::Capture log;
    digfall::GameApp game(headlessOptions(data));
    ASSERT_TRUE(game.start());
    game.step();
    // Asks for a save on purpose: unchanged bytes afterwards then show that the write was held
    // back, not that nobody wanted one.
    Vorn::DB::EncryptedDatabase::SaveGame();
    game.step();
    EXPECT_TRUE(log.contains("settings.json' cannot be read; ignoring it and leaving it as it is (it is a link to a file "
                             "that does not exist)"))
        << log.text();
  }
  EXPECT_TRUE(fs::is_symlink(data / "settings.json"));
  // Writing through a dangling link would create its target, so this file must still be absent.
  EXPECT_FALSE(fs::exists(data / "gone.json"));
  EXPECT_EQ(engine::readFile(data / "savegame.sdata"), save);
  EXPECT_FALSE(fs::exists(data / "savegame.sdata.bad"));

  // The old settings now sit where the link points, so the same key opens the untouched save and
  // level 9 returns.
  fs::rename(data / "moved.json", data / "gone.json");
  digfall::GameApp mended(headlessOptions(data));
  ASSERT_TRUE(mended.start());
  EXPECT_EQ(mended.assets().load<DataSO>("data/DataSO.json")->level, 9);
}

}  // namespace
