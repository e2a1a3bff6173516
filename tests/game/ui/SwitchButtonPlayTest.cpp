/*
 * Plays scripted levels in a headless game and checks whether the switch button is shown once a
 * given part becomes active. For each case, the script's header supplies the progress saved before
 * startup, and the script itself drives the input. The test then steps frame by frame until the
 * controller is active on the wanted part, and only then reads the button.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/level/GameplayController.h"
#include "game/level/GameplayManager.h"
#include "game/level/Level.h"
#include "game/ui/SwitchItemUI.h"
#include "support/HeadlessGame.h"
#include "support/SavedProgress.h"
#include "support/ScriptProgress.h"

namespace {

// A file that cannot be opened gives an empty string, for which scriptProgress returns level 1 and
// tutorial index 0.
std::string readScript(const std::string& name) {
  std::ifstream in(std::string(DIGFALL_TEST_DATA_DIR) + "/levels/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Each level played by its solving script up to the moment a part first takes touches: the
// switch button shows only where the part's supply holds a second tool.
TEST(SwitchButtonPlay, ShowsFromThePartsStartOnlyWhenTheSupplyHoldsAnotherTool) {
  struct Case {
    const char* script;
    // Zero-based, as compared with levelIndex(); the trace adds one, so 0 prints as "part 1".
    int part;
    bool shown;
  };
  for (const Case& c : std::vector<Case>{{"Level15.txt", 0, false},  // one drill
                                         {"Level15.txt", 1, true},   // pogo drill, drill
                                         {"Level19.txt", 0, true},   // bomb, pogo drill, double drill
                                         {"Level19.txt", 1, false}}) {
    SCOPED_TRACE(std::string(c.script) + " part " + std::to_string(c.part + 1));
    const std::string script = readScript(c.script);
    const test::ScriptProgress progress = test::scriptProgress(script);
    test::HeadlessGame game("Start", std::string(DIGFALL_TEST_DATA_DIR) + "/levels/" + c.script,
                            [&](const test::TempFolder& data) {
                              ASSERT_TRUE(test::writeProgress(data, progress.level, progress.tutorialIndex));
                            });
    ASSERT_TRUE(game.started());
    bool reached = false;
    // Both objects are looked up again after each frame, since either may still be null. The limit
    // of 4000 frames is about 67 seconds of game time.
    for (int frame = 0; frame < 4000 && !reached; ++frame) {
      game.runFrames(1);
      auto* gameplay = VornCore::GameplayManager::instance();
      auto* controller = game.runtime().findObjectOfType<VornCore::Gameplay::Controller>();
      const Level* level = gameplay ? gameplay->level() : nullptr;
      reached = level && controller && controller->isActive() && level->levelIndex() == c.part;
    }
    ASSERT_TRUE(reached) << "the part never took touches";
    game.runFrames(2);
    auto* button = game.runtime().findObjectOfType<VornCore::SwitchItemUI>();
    // A missing button fails even the cases that expect it hidden.
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->isShown(), c.shown);
  }
}

}  // namespace
