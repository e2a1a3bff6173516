/*
 * Runs the control panel's actions in the whole game, headless, and checks what reaches the
 * scenes, the level flow and the encrypted save on disk. The fixture writes a settings file and a
 * save, starts the game, and goes through the main scene to the game scene before it picks up the
 * controller. Each action that reloads the scene destroys that controller, so the tests wait for
 * the old GameManager to go and the new scene to settle, then look the controller up again if they
 * still need it. Waiting is done by running frames until a condition holds, with a limit.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/SceneRuntime.h"
#include "framework/database/EncryptedDatabase.h"
#include "framework/events/Dispatcher.h"
#include "framework/helpers/AppConstants.h"
#include "framework/scenes/LoadingScreen.h"
#include "framework/scenes/SceneManager.h"
#include "game/data/InventoryManager.h"
#include "game/debug/ControlPanelController.h"
#include "game/events/Events.h"
#include "game/level/GameFailType.h"
#include "game/level/GameManager.h"
#include "game/level/GameplayManager.h"
#include "game/level/Level.h"
#include "game/level/LevelManager.h"
#include "game/ui/GameFailurePopup.h"
#include "game/ui/GameSuccessPopup.h"
#include "game/ui/MenuSceneLoad.h"
#include "support/HeadlessGame.h"

namespace {

// The settings file, the encryption of the prepared save and the decryption in savedDocument()
// must all use this same key, or the save cannot be read.
constexpr const char* kSaveKey = "PanelFlowKey0016";

// The panel's actions in the real game scene, from a save at `level` past the tutorials.
class ControlPanelFlowTest : public ::testing::Test {
 protected:
  // The callback fills the data folder the game will read: first the settings with the key, then a
  // save encrypted with it. The level is captured by value and is the only part of the save that
  // differs between fixtures.
  explicit ControlPanelFlowTest(int level = 3)
      : game("Start", {}, [level](const test::TempFolder& data) {
          data.write("settings.json", std::string(R"({"saveKey": ")") + kSaveKey + "\"}");
          std::string plain = R"({"DataSO": {"level": )" + std::to_string(level) + R"(, "tutorialIndex": 10}})";
          data.write("savegame.sdata", Vorn::DB::EncryptedDatabase::EncryptString(kSaveKey, plain).value());
        }) {}

  void SetUp() override {
    ASSERT_TRUE(game.started());
    // The game moves from the start scene to the main one by itself; only the step to the game
    // scene is requested here. A failed ASSERT in SetUp keeps the test body from running, so the
    // bodies can rely on a valid controller.
    ASSERT_TRUE(runUntil([] { return sceneIs(Scenes::MainScene); }));
    VornCore::loadMenuScene(Scenes::GameScene);
    ASSERT_TRUE(runUntil([] { return sceneIs(Scenes::GameScene); }));
    controller = game.runtime().findObjectOfType<ControlPanelController>();
    ASSERT_NE(controller, nullptr);
  }

  static bool sceneIs(std::string_view name) {
    VornCore::SceneManager* scenes = VornCore::SceneManager::instance();
    engine::Scene* active = engine::SceneRuntime::current().activeScene();
    // The name alone is not enough: the scene may be active while its load is still finishing, its
    // managers are not there yet, or the loading screen still covers it.
    return scenes && !scenes->isLoading() && active && active->name() == name && GameManagerReady(name) &&
           !intermediateScreenShown();
  }
  static bool GameManagerReady(std::string_view name) {
    // Only the game scene has to have these two managers; for another name this is true at once.
    return name != Scenes::GameScene || (VornCore::GameplayManager::instance() && LevelManager::instance());
  }
  // Frames until the condition holds (at most 20 s); `each` sees every frame.
  bool runUntil(const std::function<bool()>& done, const std::function<void()>& each = {}) {
    // 1200 frames are the 20 s at 60 frames a second. A frame runs before the first check, so even
    // a condition that already holds costs one, and `each` is called before `done`, so it also
    // sees the frame that ends the wait.
    for (int i = 0; i < 1200; ++i) {
      game.runFrames(1);
      if (each) each();
      if (done()) return true;
    }
    return false;
  }
  // The save file on disk, decrypted.
  nlohmann::json savedDocument() const {
    std::ifstream in(game.dataFolder() / "savegame.sdata", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto plain = Vorn::DB::EncryptedDatabase::DecryptString(kSaveKey, text);
    // A failed decryption gives a null document, and text that is not JSON gives a discarded value
    // instead of an exception from parse.
    return plain.ok() ? nlohmann::json::parse(plain.value(), nullptr, false) : nlohmann::json();
  }
  // A popup shows its first child, the panel it fades in.
  template <class Popup>
  static Popup* shownPopup() {
    // The popup object can exist while its panel is hidden, so the result is null unless the first
    // child is active together with all its parents.
    Popup* popup = engine::SceneRuntime::current().findObjectOfType<Popup>(true);
    engine::Transform* panel = popup && popup->transform().childCount() > 0 ? popup->transform().getChild(0) : nullptr;
    return panel && panel->gameObject().activeInHierarchy() ? popup : nullptr;
  }
  // Null while there is no gameplay manager or no level. The tests compare the pointer with the
  // entries of LevelManager's list, so it has to be the very same level object and not an equal
  // one.
  static const VornCore::LevelSO* loadedLevel() {
    VornCore::GameplayManager* gameplay = VornCore::GameplayManager::instance();
    Level* level = gameplay ? gameplay->level() : nullptr;
    return level ? level->levelSO() : nullptr;
  }
  // Still true while the screen fades out after a load.
  static bool intermediateScreenShown() {
    for (auto* screen : engine::SceneRuntime::current().findObjectsOfType<VornCore::LoadingScreens::LoadingScreen>(true))
      if (screen->Type() == VornCore::Enums::LoadingScreenType::Intermediate && screen->gameObject().activeInHierarchy())
        return true;
    return false;
  }

  test::HeadlessGame game;
  ControlPanelController* controller = nullptr;
};

TEST_F(ControlPanelFlowTest, HiddenAtStartThenLevelJumpsReloadTheChosenLevelBehindTheLoadingScreen) {
  EXPECT_FALSE(controller->isShown());
  // Levels count from 1 and the list from 0, so the save at level 3 means index 2.
  ASSERT_EQ(loadedLevel(), LevelManager::instance()->levels()[2].get());

  struct Jump {
    const char* action;
    int level;
  };
  // Level 1 is the floor: a step back from it reloads level 1, never a level no save may hold.
  for (Jump jump : {Jump{"goToNextLevel", 4}, Jump{"goToPreviousLevel", 3}, Jump{"goToPreviousLevel", 2},
                    Jump{"goToPreviousLevel", 1}, Jump{"goToPreviousLevel", 1}, Jump{"goToNextLevel", 2}}) {
    SCOPED_TRACE(jump.level);
    // This reference turns empty when the old GameManager is destroyed. Right after the action the
    // old game scene is still active and ready, so without `!before` the wait could end before the
    // reload has begun.
    engine::Ref<GameManager> before(GameManager::instance());
    ASSERT_TRUE(controller->runAction(jump.action, 0));
    // Gathered over all frames of the wait: sceneIs() holds only once the screen is gone, so a
    // look afterwards would always find it hidden.
    bool screenShown = false;
    ASSERT_TRUE(runUntil([&] { return !before && sceneIs(Scenes::GameScene); },
                         [&] { screenShown |= intermediateScreenShown(); }));
    EXPECT_TRUE(screenShown);
    EXPECT_EQ(LevelManager::instance()->level(), jump.level);
    const auto& levels = LevelManager::instance()->levels();
    EXPECT_EQ(loadedLevel(), levels[std::size_t(jump.level - 1)].get());
    EXPECT_EQ(savedDocument()["DataSO"]["level"], jump.level);
    // The old controller went with its scene, and the next jump needs the new one.
    controller = game.runtime().findObjectOfType<ControlPanelController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_FALSE(controller->isShown()) << "a fresh panel, hidden";
  }
}

TEST_F(ControlPanelFlowTest, AddedMoneyIsSaved) {
  VornCore::InventoryManager* inventory = VornCore::InventoryManager::instance();
  ASSERT_NE(inventory, nullptr);
  const float before = inventory->money();
  // For this action the second argument is the amount; the level jumps above are given 0.
  controller->runAction("increaseGold", 1000);
  EXPECT_FLOAT_EQ(inventory->money(), before + 1000.f);
  // The amount in memory changes at once, but the file is read only after two more frames, which
  // leave time for the save to be written.
  game.runFrames(2);
  EXPECT_EQ(savedDocument()["VornCore.InventorySO"]["money"], before + 1000.f);
}

// Kept outside the fixture because the handlers are plain functions, with no object to store their
// results in. It is shared by the cases, so each one clears it first.
std::vector<std::string> outcomes;
void onCompleted(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) { outcomes.push_back("complete"); }
void onFailed(engine::Object*, Vorn::Event<GameFailType>& event) {
  outcomes.push_back("fail " + std::string(gameFailTypeName(event.data())));
}

TEST_F(ControlPanelFlowTest, AForcedOutcomeReachesTheLevelFlowOnceAndItsPopupFollowsTheMenusDelay) {
  struct Case {
    const char* name;
    std::vector<std::string> presses;
    // What the dispatcher should deliver; the list of the same name outside the struct holds what
    // it did deliver.
    std::vector<std::string> outcomes;
    bool success;
  };
  // The first press decides. Repeating it or pressing the opposite button adds no event, so three
  // presses leave a single entry.
  const Case cases[] = {
      {"success", {"onLevelCompletePressed", "onLevelCompletePressed", "onLevelFailedPressed"},
       {"complete"},
       true},
      {"failure", {"onLevelFailedPressed", "onLevelFailedPressed", "onLevelCompletePressed"},
       {"fail Default"},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Vorn::Dispatcher* dispatcher = Vorn::Dispatcher::instance();
    ASSERT_NE(dispatcher, nullptr);
    outcomes.clear();
    dispatcher->add<Vorn::ObjectPayload>(Events::LEVEL_COMPLETED.name, Vorn::EventHandler<Vorn::ObjectPayload>(&onCompleted));
    dispatcher->add<GameFailType>(Events::LEVEL_FAILED.name, Vorn::EventHandler<GameFailType>(&onFailed));
    for (const std::string& press : c.presses) controller->runAction(press, 0);
    // One frame is enough for the event but not for the popup, so both popups must still be hidden
    // here.
    game.runFrames(1);
    EXPECT_EQ(outcomes, c.outcomes);
    EXPECT_EQ(shownPopup<VornCore::GameSuccessPopup>(), nullptr);
    EXPECT_EQ(shownPopup<VornCore::GameFailurePopup>(), nullptr);
    // With the frame above this makes 67 frames, about 1.12 s at 60 a second.
    game.runFrames(66);  // past the game menu's 1 s
    EXPECT_EQ(shownPopup<VornCore::GameSuccessPopup>() != nullptr, c.success);
    VornCore::GameFailurePopup* failure = shownPopup<VornCore::GameFailurePopup>();
    EXPECT_EQ(failure != nullptr, !c.success);
    if (failure) {
      EXPECT_EQ(failure->failType(), GameFailType::Default);
    }
    EXPECT_EQ(outcomes, c.outcomes) << "nothing else ends the level meanwhile";
    // Removal builds the handlers from the same functions as the registration. If they stayed, the
    // next case would add them a second time and record its outcome twice.
    dispatcher->remove<Vorn::ObjectPayload>(Events::LEVEL_COMPLETED.name,
                                            Vorn::EventHandler<Vorn::ObjectPayload>(&onCompleted));
    dispatcher->remove<GameFailType>(Events::LEVEL_FAILED.name, Vorn::EventHandler<GameFailType>(&onFailed));
    // A fresh level for the next case.
    engine::Ref<GameManager> before(GameManager::instance());
    VornCore::loadMenuScene(Scenes::GameScene);
    ASSERT_TRUE(runUntil([&] { return !before && sceneIs(Scenes::GameScene); }));
    controller = game.runtime().findObjectOfType<ControlPanelController>();
    ASSERT_NE(controller, nullptr);
  }
}

// Starts from level 5 instead of 3, well away from level 1, so that a reset cannot be mistaken for
// an unchanged save.
class ControlPanelResetTest : public ControlPanelFlowTest {
 protected:
  ControlPanelResetTest() : ControlPanelFlowTest(5) {}
};

TEST_F(ControlPanelResetTest, ResetSaveReloadsTheGameSceneWithoutALoadingScreenAndKeepsTheStartScene) {
  // Holds on to the present manager, so the check below fails if it is destroyed, even if another
  // has taken its place; instance() alone could not tell the two apart.
  engine::Ref<VornCore::SceneManager> scenes(VornCore::SceneManager::instance());
  engine::Ref<GameManager> before(GameManager::instance());
  controller->resetSave();
  bool screenShown = false;
  ASSERT_TRUE(runUntil([&] { return !before && sceneIs(Scenes::GameScene); },
                       [&] { screenShown |= intermediateScreenShown(); }));
  // Unlike a level jump, the reset must not show the intermediate screen on any frame of the wait.
  EXPECT_FALSE(screenShown);
  EXPECT_TRUE(scenes) << "the start scene stays";
  EXPECT_NE(Vorn::DB::EncryptedDatabase::instance(), nullptr);
  EXPECT_EQ(LevelManager::instance()->level(), 1);
  // Read from disk after the reload, so it shows that the reset reached the file and not only the
  // objects in memory.
  nlohmann::json saved = savedDocument();
  EXPECT_EQ(saved["DataSO"]["level"], 1);
  EXPECT_EQ(saved["VornCore.InventorySO"]["money"], 0);
  ASSERT_NE(game.runtime().findObjectOfType<ControlPanelController>(), nullptr);
}

}  // namespace
