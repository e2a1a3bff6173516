// A press on the interface is no touch of the level: closing level 5's popup, or pressing a HUD
// button and sliding onto the level, neither counts as the part's first touch nor aims the tool,
// so the ball counts over the pockets stay up until the player really digs.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneRuntime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/video/VideoPlayer.h"
#include "framework/events/Dispatcher.h"
#include "framework/extensions/VornExtensions.h"
#include "game/balls/BaseBallGenerator.h"
#include "game/events/Events.h"
#include "support/HeadlessGame.h"
#include "support/SavedProgress.h"
#include "support/TempFolder.h"

namespace {

class Presses : public engine::Component {
 public:
  void listen() {
    Vorn::VornExtensions::addListener(this, Events::LEVEL_PART_FIRST_TOUCH_EVENT, &Presses::onFirstTouch);
    Vorn::VornExtensions::addListener(this, Events::ITEM_CONTROLLER_MOUSE_DOWN, &Presses::onAim);
  }
  int firstTouches = 0;
  int aims = 0;

 private:
  void onFirstTouch(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) { ++firstTouches; }
  void onAim(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) { ++aims; }
};

// Level 5 for a player who reaches it: Play, then the double drill's video tutorial (GOT IT!,
// pressable 6.5 s after it opened) over the level; then the switch button pressed and dragged
// onto the level; then a real press on the level.
constexpr std::string_view kScript =
    "150 down 0.5 0.656\n153 up 0.5 0.656\n"
    "700 down 0.5 0.88\n703 up 0.5 0.88\n"
    "760 down 0.88 0.83\n770 move 0.7 0.75\n780 move 0.5 0.65\n790 move 0.5 0.6\n850 up 0.5 0.6\n"
    "900 down 0.5 0.7\n930 move 0.5 0.6\n990 up 0.5 0.6\n";

TEST(InterfacePress, PopupAndButtonPressesLeaveTheBallCountsUp) {
  test::TempFolder files;
  std::filesystem::path script = files.write("level5.txt", std::string(kScript));
  test::HeadlessGame game("Start", script.string(),
                          [](const test::TempFolder& data) { ASSERT_TRUE(test::writeProgress(data, 5, 2)); });
  ASSERT_TRUE(game.started());
  Presses* presses = game.runtime().createObject("Presses")->addComponent<Presses>();
  presses->listen();
  auto labelAlphas = [&] {
    std::vector<float> alphas;
    for (auto* generator : game.runtime().findObjectsOfType<VornCore::BaseBallGenerator>())
      if (auto* group = generator->getComponentInChildren<engine::CanvasGroup>()) alphas.push_back(group->alpha);
    return alphas;
  };

  game.runFrames(699);
  // The new-tool popup stands, its clip playing, when GOT IT! is pressed.
  auto* clip = game.runtime().findObjectOfType<engine::VideoPlayer>();
  ASSERT_NE(clip, nullptr);
  ASSERT_TRUE(clip->isPlaying());
  game.runFrames(200);  // frame 899: the popup closed, the switch button dragged onto the level
  EXPECT_FALSE(clip->isPlaying()) << "GOT IT! closed the popup";
  EXPECT_EQ(presses->firstTouches, 0);
  EXPECT_EQ(presses->aims, 0) << "a press that came down on a button aims nothing";
  std::vector<float> alphas = labelAlphas();
  ASSERT_FALSE(alphas.empty());
  for (float alpha : alphas) EXPECT_EQ(alpha, 1.f) << "the counts are still up";

  game.runFrames(80);  // the press on the level, held
  EXPECT_EQ(presses->firstTouches, 1);
  EXPECT_EQ(presses->aims, 1);
  for (float alpha : labelAlphas()) EXPECT_EQ(alpha, 0.f) << "the counts fade at the first touch";
}

}  // namespace
