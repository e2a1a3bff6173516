#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/events/Dispatcher.h"
#include "game/events/Events.h"
#include "game/items/IItem.h"
#include "game/items/ItemPlatform.h"
#include "game/level/Gate.h"
#include "game/level/GameplayController.h"
#include "game/level/GameplayManager.h"
#include "game/level/Level.h"
#include "game/level/LevelPart.h"
#include "support/HeadlessGame.h"
#include "support/SavedProgress.h"

namespace {

std::vector<VornCore::IItem*> used;
void onUsed(engine::Object*, Vorn::Event<engine::Ref<VornCore::IItem>>& event) { used.push_back(event.data().get()); }

// A press at `down`, dragged up and to the left over 30 frames, let go at `up`.
std::string drag(int down, int up) {
  std::string lines = std::to_string(down) + " down 0.5 0.7\n";
  for (int i = 1; i <= 30; ++i) {
    char line[64];
    std::snprintf(line, sizeof line, "%d move %.4f %.4f\n", down + i, 0.5 - 0.2 * i / 30.0, 0.7 - 0.4 * i / 30.0);
    lines += line;
  }
  return lines + std::to_string(up) + " up 0.3 0.3\n";
}

// Level 14's first part solved by its script (its door breaks near frame 860; the camera slides
// to the second part from about frame 1077 to 1137), then the touches of the case.
std::string level14FirstPartThen(const std::string& touches) {
  std::ifstream in(std::string(DIGFALL_TEST_DATA_DIR) + "/levels/Level14.txt");
  std::string line, script;
  while (std::getline(in, line))
    if (line.empty() || line[0] == '#' || std::stoi(line) < 800) script += line + "\n";
  return script + touches;
}

VornCore::ItemPlatform* activePlatform() {
  auto* gameplay = VornCore::GameplayManager::instance();
  const Level* level = gameplay ? gameplay->level() : nullptr;
  VornCore::LevelPart* part = level ? level->levelPart() : nullptr;
  VornCore::Gate* gate = part ? part->gateController() : nullptr;
  return gate ? gate->itemPlatform() : nullptr;
}

// While the camera slides to the next part the level takes no touches: a press then is no aim,
// not even once the slide has ended, and an aim the door's break interrupted is dropped with
// the old part. A fresh press on the new part aims its own tool.
TEST(PartSlideTouch, TouchesDuringTheSlideAimNothingAndTheNextPressAimsTheNewPart) {
  struct Case {
    const char* what;
    std::string touches;
  };
  for (const Case& c : std::vector<Case>{{"pressed during the slide, let go after it", drag(1090, 1300)},
                                         {"aimed when the door broke, let go during the slide", drag(820, 1100)},
                                         {"aimed when the door broke, let go after the slide", drag(820, 1300)}}) {
    SCOPED_TRACE(c.what);
    used.clear();
    test::TempFolder files;
    const auto play = files.write("play.txt", level14FirstPartThen(c.touches + drag(1360, 1450)));
    test::HeadlessGame game("Start", play.string(), [](const test::TempFolder& data) {
      ASSERT_TRUE(test::writeProgress(data, 14, 2));
    });
    ASSERT_TRUE(game.started());
    Vorn::Dispatcher::instance()->add<engine::Ref<VornCore::IItem>>(
        Events::ITEM_USED.name, Vorn::EventHandler<engine::Ref<VornCore::IItem>>(&onUsed));
    game.runFrames(800);
    ASSERT_EQ(used.size(), 1u) << "the first part's pogo drill";
    game.runFrames(1350 - 800);
    auto* gameplay = VornCore::GameplayManager::instance();
    ASSERT_NE(gameplay, nullptr);
    ASSERT_EQ(gameplay->level()->levelIndex(), 1) << "the second part is up";
    EXPECT_EQ(used.size(), 1u) << "no tool used by the touches around the slide";
    VornCore::ItemPlatform* platform = activePlatform();
    ASSERT_NE(platform, nullptr);
    std::vector<VornCore::IItem*> newTools;
    for (const auto& tool : platform->items()) newTools.push_back(tool.get());
    game.runFrames(120);
    ASSERT_EQ(used.size(), 2u) << "the fresh press after the slide uses a tool";
    EXPECT_NE(std::find(newTools.begin(), newTools.end(), used.back()), newTools.end())
        << "the tool used is the new part's";
  }
}

}  // namespace
