/*
 * Runs the whole game without a window to check that it creates a save file in an empty data
 * folder, and that a changed level survives a restart.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "game/app/GameApp.h"
#include "game/data/DataSO.h"
#include "game/data/Database.h"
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
    // The inner scope destroys the first game before the second starts, so level 17 can only come
    // from disk.
    digfall::GameApp game(headlessOptions(data));
    ASSERT_TRUE(game.start());
    game.step();
    ASSERT_TRUE(std::filesystem::exists(data / "savegame.sdata"));
    auto saved = game.assets().load<DataSO>("data/DataSO.json");
    saved->level = 17;
    // This only requests a save; the following step writes it.
    Vorn::DB::EncryptedDatabase::SaveGame();
    game.step();
  }
  digfall::GameApp again(headlessOptions(data));
  ASSERT_TRUE(again.start());
  EXPECT_EQ(again.assets().load<DataSO>("data/DataSO.json")->level, 17);
}

}  // namespace
