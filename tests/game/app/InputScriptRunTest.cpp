/*
 * Plays scripted pointer input into a headless game. A good script must carry the run from the
 * main menu into the game scene, and a malformed one must keep the game from starting.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/scene/SceneRuntime.h"
#include "support/HeadlessGame.h"
#include "support/TempFolder.h"

namespace {

// A script presses the main menu's Play button the way a player's finger would.
TEST(InputScriptRun, PressesPlayOnTheMainMenu) {
  test::TempFolder folder;
  std::filesystem::path script = folder.path() / "play.txt";
  // The temporary stream closes at the end of this statement, so the script is fully written
  // before the game opens it.
  std::ofstream(script) << "# the Play button sits below the middle of the screen\n"
                           "150 down 0.5 0.656\n"
                           "153 up 0.5 0.656\n";
  test::HeadlessGame game("Start", script.string());
  ASSERT_TRUE(game.started());
  game.runFrames(400);
  engine::Scene* active = game.runtime().activeScene();
  ASSERT_NE(active, nullptr);
  EXPECT_EQ(active->name(), "Game Scene");
}

TEST(InputScriptRun, AMalformedScriptStopsTheRun) {
  test::TempFolder folder;
  std::filesystem::path script = folder.path() / "bad.txt";
  // The second coordinate is missing.
  std::ofstream(script) << "10 down 0.5\n";
  test::HeadlessGame game("Start", script.string());
  EXPECT_FALSE(game.started());
}

}  // namespace
