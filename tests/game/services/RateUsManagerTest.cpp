/*
 * Checks when the rating prompt is shown and what each answer to it does. The prompt rule is tried
 * first as plain arithmetic, then through LEVEL_LOADED events sent by the dispatcher, and last
 * against the content files. The fixture swaps the URL opener for a recorder, so tests read the
 * opened pages from a list. It also shares one data object with the manager: the level goes in
 * through it and the rated flag comes out.
 */
#include "game/services/RateUsManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/platform/OpenUrl.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/services/Log.h"
#include "engine/ui/Image.h"
#include "framework/events/Dispatcher.h"
#include "game/events/Events.h"
#include "game/data/DataSO.h"
#include "game/services/UIRateUsPopup.h"
#include "engine/serial/FieldAccess.h"
#include "tests/support/ContentJson.h"
#include "tests/support/TestWorld.h"

TEST(RateUsPromptRuleTest, PromptLevels) {
  struct Case {
    int level, minLevel, freq;
    bool prompt;
  };
  // With minimum 5 and frequency 3 the prompt levels are 5, 8 and 11: 8 - 5 is a multiple of 3, 7
  // - 5 is not. The minimum itself prompts in these rows whatever the frequency; a frequency of 0
  // adds no prompt at 6, while -1 still prompts at 9. Level 4 is below the minimum and gives no
  // prompt, even with -1.
  for (const Case& c : std::vector<Case>{{5, 5, 3, true}, {8, 5, 3, true}, {11, 5, 3, true}, {4, 5, 3, false},
                                         {6, 5, 3, false}, {7, 5, 3, false}, {5, 5, 0, true}, {6, 5, 0, false},
                                         {5, 5, -1, true}, {9, 5, -1, true}, {4, 5, -1, false}})
    EXPECT_EQ(RateUsManager::isPromptLevel(c.level, c.minLevel, c.freq), c.prompt)
        << c.level << " " << c.minLevel << " " << c.freq;
}

namespace {

class RateUsManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The recorder returns true, as if the page had opened, and captures this fixture, so TearDown
    // has to unbind it before the fixture is gone.
    engine::bindUrlOpener([this](std::string_view url) {
      opened.emplace_back(url);
      return true;
    });
    runtime.createObject("Dispatcher")->addComponent<Vorn::Dispatcher>();
    data.levelFreq = 3;
    manager = runtime.createObject("RateUsManager")->addComponent<RateUsManager>();
    engine::setField(*manager, "_dataSO", test::TestWorld::refTo(data));
    engine::setField(*manager, "_minLevelRequirement", 5);
  }
  void TearDown() override { engine::bindUrlOpener({}); }

  // A popup with five stars and a rate button, as the template builds it.
  UIRateUsPopup* makePopup() {
    engine::GameObject* root = runtime.createObject("Popup");
    // The root stays inactive until the stars and the rate button are set below, so the popup
    // first goes active with its references in place.
    root->setActive(false);
    nlohmann::json stars = nlohmann::json::array();
    for (int i = 0; i < 5; ++i) {
      engine::GameObject* starObject = runtime.createObject("Star", &root->transform());
      auto on = runtime.createObject("On", &starObject->transform())->addComponent<engine::Image>();
      auto off = runtime.createObject("Off", &starObject->transform())->addComponent<engine::Image>();
      auto star = starObject->addComponent<UIRateUsStar>();
      engine::setField(*star, "_onImage", test::TestWorld::refTo(*on));
      engine::setField(*star, "_offImage", test::TestWorld::refTo(*off));
      starObject->addComponent<engine::Button>();
      stars.push_back(test::TestWorld::refTo(*star));
    }
    auto rate = runtime.createObject("Rate", &root->transform())->addComponent<engine::Button>();
    auto popup = root->addComponent<UIRateUsPopup>();
    engine::setField(*popup, "_stars", stars);
    engine::setField(*popup, "_rateButton", test::TestWorld::refTo(*rate));
    root->setActive(true);
    return popup;
  }

  std::vector<bool> lit(const UIRateUsPopup& popup) {
    std::vector<bool> out;
    for (const auto& star : popup.stars()) out.push_back(star->isChecked());
    return out;
  }

  engine::SceneRuntime runtime;
  DataSO data;
  RateUsManager* manager = nullptr;
  std::vector<std::string> opened;
};

}  // namespace

TEST_F(RateUsManagerTest, StarsLightUpToTheChoiceAndRateWaitsForOne) {
  UIRateUsPopup* popup = makePopup();
  EXPECT_FALSE(popup->rateButton()->interactable());
  EXPECT_EQ(lit(*popup), std::vector<bool>(5, false));
  popup->onStarClicked(2);
  popup->onStarClicked(4);
  EXPECT_TRUE(popup->rateButton()->interactable());
  // Star numbers count from 1: a click on 4 lights indexes 0 to 3. The second click replaces the
  // earlier choice of 2.
  EXPECT_EQ(lit(*popup), (std::vector<bool>{true, true, true, true, false}));
  EXPECT_EQ(popup->currentStars(), 4);
}

TEST_F(RateUsManagerTest, ThreeStarsKeepPromptingFourOpenTheWebStorePageOnce) {
  engine::Log::Capture log;
  makePopup()->onStarClicked(3);
  runtime.findObjectOfType<UIRateUsPopup>()->onRatePressed();
  EXPECT_TRUE(log.contains("[RateUsManager::onRated] star value: 3"));
  EXPECT_TRUE(log.contains("[Rate Us] Not opening store page"));
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(data.isRated);

  UIRateUsPopup* popup = makePopup();
  popup->onStarClicked(4);
  popup->onRatePressed();
  EXPECT_TRUE(popup->isDestroyed() || popup->gameObject().isDestroyed());
  // The whole list is compared, so a page opened by the three-star answer or a second opening
  // would fail here.
  EXPECT_EQ(opened, std::vector<std::string>{RateUsManager::kStoreUrl});
  EXPECT_TRUE(log.contains(std::string("[Rate Us] Android Opening store page: ") + RateUsManager::kStoreUrl));
  EXPECT_TRUE(data.isRated);
  EXPECT_TRUE(engine::isOpenableUrl(RateUsManager::kStoreUrl));
}

TEST_F(RateUsManagerTest, ClosingReportsNotRated) {
  engine::Log::Capture log;
  UIRateUsPopup* popup = makePopup();
  popup->onClosePressed();
  EXPECT_TRUE(log.contains("[Rate Us] Not Rated"));
  EXPECT_TRUE(popup->gameObject().isDestroyed());
  EXPECT_TRUE(opened.empty());
}

TEST_F(RateUsManagerTest, ThePopupsOwnStorePageIsEmptyAndOpensNothing) {
  engine::Log::Capture log;
  makePopup()->showStore();
  EXPECT_TRUE(log.contains("[Rate Us] Opening store page: "));
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(data.isRated);
}

TEST_F(RateUsManagerTest, LevelLoadedPromptsOnlyAtQualifyingLevelsUntilRated) {
  // The level is set before the event goes out, because the manager reads it from the shared data.
  // A fresh capture for each call keeps an earlier prompt's line out of the answer.
  auto promptsAt = [&](int level) {
    data.level = level;
    engine::Log::Capture log;
    Vorn::Event<Vorn::ObjectPayload> loaded(Events::LEVEL_LOADED, nullptr);
    Vorn::Dispatcher::instance()->dispatch(runtime.createObject("LevelManager"), loaded);
    // No template is linked here, so a prompt shows as the missing-template line.
    return log.contains("no popup template");
  };
  EXPECT_TRUE(promptsAt(5));
  EXPECT_FALSE(promptsAt(5)) << "a retry of the level the prompt opened on";
  EXPECT_FALSE(promptsAt(6));
  EXPECT_TRUE(promptsAt(8));
  // Level 11 would qualify, being 5 + 2 * 3, so the flag alone holds the prompt back.
  data.isRated = true;
  EXPECT_FALSE(promptsAt(11));
}

// The prompt must not open over another introduction: a level that opens a new tool's video
// tutorial, the level that brings in the shake button with its hint, or the switch hint's level.
// The tutorial levels count as saved level 1. Past the numbered levels the video tutorials are
// switched off, so only the hint levels matter there.
TEST(RateUsPromptRuleTest, TheDesignersLevelsMissEveryLevelThatIntroducesSomething) {
  int minLevel = test::componentFields(test::contentFile("scenes/Start.json"), "RateUsManager")["_minLevelRequirement"];
  int freq = test::contentFile("data/DataSO.json")["fields"]["levelFreq"];
  nlohmann::json config = test::contentFile("data/ConfigSO.json")["fields"];
  int shakeLevel = config["minimumShakeButtonLevel"];
  int switchHintLevel = config["switchButtonHintLevel"];
  std::vector<std::string> levels = test::componentFields(test::contentFile("scenes/Game Scene.json"), "LevelManager")["_levels"];
  ASSERT_EQ(levels.size(), 20u);

  std::set<int> busy = {1, shakeLevel, switchHintLevel};
  // Level numbers count from 1, so asset 0 is level 1. An asset without the flag counts as having
  // no tutorial.
  for (std::size_t i = 0; i < levels.size(); ++i)
    if (test::contentFile(levels[i])["fields"].value("hasVideoTutorial", false)) busy.insert(int(i) + 1);
  // A flag that could not be found would silently read as false and leave too few busy levels, so
  // the known tool levels are checked before the set is used.
  EXPECT_TRUE(busy.count(5) && busy.count(7) && busy.count(9) && busy.count(11) && busy.count(13))
      << "the tools' levels are read from the level assets";

  std::vector<int> prompts;
  // The range runs well past the 20 numbered levels, to reach the prompts that come later. The
  // fixture's values of 5 and 3 would fail here, since 5 and 11 are both busy.
  for (int level = 1; level <= 100; ++level) {
    if (!RateUsManager::isPromptLevel(level, minLevel, freq)) continue;
    prompts.push_back(level);
    EXPECT_EQ(busy.count(level), 0u) << "the prompt opens at level " << level << ", which introduces something";
  }
  EXPECT_FALSE(prompts.empty()) << "the prompt is never shown";
  EXPECT_LE(prompts.front(), int(levels.size())) << "the prompt first opens within the numbered levels";
}
