/*
 * Builds the real game canvas from its template over a small set of managers, then drives it with
 * raised events, direct button clicks and stepped time. The fixture sets a known saved state
 * first, and each test follows an action to its effects: which popup is active, what the wallet
 * and saved level hold, and whether a scene load has begun. The saved data and wallet are the
 * asset objects the managers work on, so the tests read results straight from them. Checks depend
 * on elapsed time, so the order of the time steps and clicks matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/SpriteAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/serial/FieldAccess.h"
#include "engine/services/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/extensions/VornExtensions.h"
#include "framework/scenes/SceneManager.h"
#include "framework/ui/PopupManager.h"
#include "game/data/DataSO.h"
#include "game/data/Database.h"
#include "game/data/InventoryManager.h"
#include "game/data/InventorySO.h"
#include "game/events/Events.h"
#include "game/level/GameManager.h"
#include "game/level/LevelManager.h"
#include "game/ui/GameFailurePopup.h"
#include "game/ui/GameMenuCanvasUI.h"
#include "game/ui/GameSuccessPopup.h"
#include "game/ui/PausePopup.h"
#include "game/ui/StateButtonUI.h"
#include "tests/support/GameplayWorld.h"

namespace {

using VornCore::GameFailurePopup;
using VornCore::GameSuccessPopup;
using VornCore::PausePopup;
using VornCore::StateButtonUI;

// The game canvas as the game scene instantiates it, over the managers its buttons reach.
class GameCanvasTest : public ::testing::Test, public test::GameplayWorld {
 protected:
  // The saved state is written before the canvas is instantiated, because the canvas takes its
  // level title from it. The managers also come first, so that the canvas finds them when it
  // wakes.
  GameCanvasTest() {
    data = assets.load<DataSO>("data/DataSO.json").get();
    wallet = assets.load<VornCore::InventorySO>("data/InventorySO.json").get();
    data->level = 4;
    data->tutorialIndex = 2;
    data->sound = true;
    // This flag is inverted while sound is direct: false here and true above both give a toggle in
    // the On state.
    data->disableHaptic = false;
    wallet->money = 0.f;
    events->listen(Events::DISABLE_INPUT);
    events->listen(Events::ENABLE_INPUT);

    scenes = runtime.createObject("SceneManager")->addComponent<VornCore::SceneManager>();
    database = runtime.createObject("Database")->addComponent<Database>();
    levels = runtime.createObject("LevelManager")->addComponent<LevelManager>();
    // Resolved through the same asset store as data above, so a level step made by the manager
    // shows in data->level.
    engine::setField(*levels, "_dataSO", "data/DataSO.json", &assets);
    inventory = runtime.createObject("Inventory")->addComponent<VornCore::InventoryManager>();
    inventory->setInventory(wallet);
    // Only its level step is used: it stays disabled so it does not load a level of its own.
    engine::GameObject* gameObject = runtime.createObject("GameManager");
    // The object is inactive while its component is added, wired and disabled, so the component
    // cannot wake without its level manager. Activating the object afterwards leaves the component
    // disabled.
    gameObject->setActive(false);
    GameManager* game = gameObject->addComponent<GameManager>();
    engine::setField(*game, "_levelManager", refTo(*levels));
    game->setEnabled(false);
    gameObject->setActive(true);

    canvas = instantiate("templates/ui/GameCanvas.json");
    menu = canvas->getComponent<VornCore::GameMenuCanvasUI>();
    popups = canvas->getComponent<VornCore::PopupManager>();
    popups->initialize();  // the game manager's second start-up step
    frames(1);
  }

  // The path is relative to the canvas root and may lead to an inactive object. A wrong path
  // records a failure but does not stop the test, and the caller then gets null, as it does when
  // the object lacks a T.
  template <class T>
  T* part(const char* path) {
    engine::Transform* found = canvas->transform().find(path);
    EXPECT_NE(found, nullptr) << path;
    return found ? found->gameObject().getComponent<T>() : nullptr;
  }
  engine::GameObject* object(const char* path) {
    engine::Transform* found = canvas->transform().find(path);
    EXPECT_NE(found, nullptr) << path;
    return found ? &found->gameObject() : nullptr;
  }
  // Tells whether a real pointer could reach the button: it must be active along with its parents,
  // and its canvas groups must let raycasts hit it. A null button counts as not pressable.
  static bool pressable(const engine::Component* button) {
    return button && button->gameObject().activeInHierarchy() && engine::CanvasGroup::blocksRaycastsAt(button->gameObject());
  }
  // Calls the handler directly, with no raycast, so it also reaches a hidden or blocked button.
  // Tests that care about reachability check pressable first.
  static void click(engine::Button* button) {
    engine::PointerEventData pointer;
    button->onPointerClick(pointer);
  }

  DataSO* data = nullptr;
  VornCore::InventorySO* wallet = nullptr;
  VornCore::SceneManager* scenes = nullptr;
  Database* database = nullptr;
  LevelManager* levels = nullptr;
  VornCore::InventoryManager* inventory = nullptr;
  // The canvas and the two pointers below belong together: a test that replaces the canvas must
  // not use menu or popups afterwards unless it fetches them again.
  engine::GameObject* canvas = nullptr;
  VornCore::GameMenuCanvasUI* menu = nullptr;
  VornCore::PopupManager* popups = nullptr;
};

TEST_F(GameCanvasTest, EveryPopupStartsOutOfSight) {
  EXPECT_FALSE(object("GameSuccessPopup/Container")->activeInHierarchy());
  EXPECT_FALSE(object("GameFailurePopup/Container")->activeInHierarchy());
  EXPECT_FALSE(object("PausePopup")->activeInHierarchy());
  EXPECT_EQ(part<engine::Text>("HUD/LevelText")->text(), "LEVEL 4") << "the title of the saved level";
}

TEST_F(GameCanvasTest, ACompletedLevelOpensTheSuccessPopupWhoseContinuePaysOnceAndAdvances) {
  auto* continueButton = part<engine::Button>("GameSuccessPopup/Container/Content/ContinueButton");
  raise(Events::LEVEL_COMPLETED);
  EXPECT_EQ(events->count("DISABLE_INPUT"), 1);
  seconds(0.95f);
  EXPECT_FALSE(object("GameSuccessPopup/Container")->activeInHierarchy()) << "a second of unscaled time first";
  seconds(0.1f);
  EXPECT_TRUE(object("GameSuccessPopup/Container")->activeInHierarchy());
  EXPECT_EQ(part<engine::Text>("GameSuccessPopup/Container/Content/Coin/Amount")->text(), "10");
  // The button must become pressable between 2.65 s and 2.85 s: 0.95 + 0.1 + 1.6 = 2.65, then 0.2
  // more.
  seconds(1.6f);  // 2.65 s after the level's end
  EXPECT_FALSE(pressable(continueButton));
  seconds(0.2f);  // 2.85 s
  ASSERT_TRUE(pressable(continueButton));

  click(continueButton);
  EXPECT_FLOAT_EQ(wallet->money, 10.f);
  EXPECT_EQ(data->level, 5);
  EXPECT_TRUE(scenes->isLoading());
  EXPECT_FALSE(object("GameSuccessPopup/Container")->activeInHierarchy());
  // The popup is already closed, but the direct click still reaches the handler, so this proves
  // that a repeated press neither pays nor advances again.
  click(continueButton);
  EXPECT_FLOAT_EQ(wallet->money, 10.f) << "paid once";
  EXPECT_EQ(data->level, 5);
}

TEST_F(GameCanvasTest, AFailedLevelOpensTheFailurePopupForItsKindAndBothButtonsReplayIt) {
  struct Case {
    GameFailType type;
    bool explains;
    const char* button;
  };
  // One canvas serves all four rounds, so each must leave the popup closed and the load finished
  // for the next. Each button gets two of the failure kinds.
  for (Case c : {Case{GameFailType::Default, false, "TryAgainButton"},
                 Case{GameFailType::AllBallsUsed, false, "CloseButton"},
                 Case{GameFailType::AllItemsUsed, false, "TryAgainButton"},
                 Case{GameFailType::NotEnoughBall, true, "CloseButton"}}) {
    SCOPED_TRACE(std::string(gameFailTypeName(c.type)));
    raise(Events::LEVEL_FAILED, c.type);
    seconds(1.05f + 0.3f + 0.5f + 0.05f);  // the wait, the fade, the title
    // The label's own flag is what varies by kind. Its text is the same in every round, even while
    // it is hidden.
    EXPECT_EQ(object("GameFailurePopup/Container/Content/NotEnoughBalls")->activeSelf(), c.explains);
    EXPECT_EQ(part<engine::Text>("GameFailurePopup/Container/Content/NotEnoughBalls")->text(),
              "Too few balls are left to break the door");
    seconds(2.f);
    auto* button = part<engine::Button>((std::string("GameFailurePopup/Container/Content/") + c.button).c_str());
    ASSERT_TRUE(pressable(button));
    click(button);
    EXPECT_FALSE(object("GameFailurePopup/Container")->activeInHierarchy());
    EXPECT_TRUE(scenes->isLoading());
    EXPECT_EQ(data->level, 4) << "the same level again";
    EXPECT_FLOAT_EQ(wallet->money, 0.f);
    // Without this wait, isLoading could still be true from this round and the next round's check
    // would prove nothing.
    seconds(3.f);  // the load ends (no scene source: it only logs)
  }
}

TEST_F(GameCanvasTest, ThePauseButtonOpensThePausePopupWhoseTogglesSaveTheSettings) {
  auto* haptic = part<StateButtonUI>("PausePopup/Container/Content/Haptic/Toggle");
  auto* sound = part<StateButtonUI>("PausePopup/Container/Content/Sound/Toggle");
  EXPECT_EQ(haptic->state(), StateButtonUI::State::On);
  EXPECT_EQ(sound->state(), StateButtonUI::State::On);

  click(part<engine::Button>("HUD/PauseButton"));
  EXPECT_TRUE(object("PausePopup/Container")->activeInHierarchy());
  EXPECT_EQ(events->count("DISABLE_INPUT"), 1);
  seconds(0.35f);
  EXPECT_FLOAT_EQ(part<engine::CanvasGroup>("PausePopup/Container")->alpha, 1.f);

  // A frame lets any earlier save go through, so the pending save seen after the click comes from
  // the toggle. The frame before the sound click serves the same purpose.
  frames(1);
  ASSERT_FALSE(database->savePending());
  click(part<engine::Button>("PausePopup/Container/Content/Haptic/Toggle"));
  EXPECT_TRUE(data->disableHaptic);
  EXPECT_EQ(haptic->state(), StateButtonUI::State::Off);
  // Compared by pointer: loading the same path again gives the same sprite object.
  EXPECT_EQ(part<engine::Image>("PausePopup/Container/Content/Haptic/Toggle")->sprite.get(),
            assets.load<engine::SpriteAsset>("data/sprites/IconHapticOff.json").get());
  EXPECT_TRUE(database->savePending());
  frames(1);
  click(part<engine::Button>("PausePopup/Container/Content/Sound/Toggle"));
  EXPECT_FALSE(data->sound);
  EXPECT_TRUE(database->savePending());

  click(part<engine::Button>("PausePopup/Container/Content/ContinueButton"));
  EXPECT_FALSE(object("PausePopup/Container")->activeInHierarchy());
  EXPECT_EQ(events->count("ENABLE_INPUT"), 1);
  EXPECT_FALSE(scenes->isLoading());
}

TEST_F(GameCanvasTest, WithoutItsPopupsTheMenuStillMovesOnAndSaysWhy) {
  // Empties only the manager's list; the popup objects stay in the canvas. The menu must then
  // advance from 4 to 5 by itself, and no coins are paid because the popup's button was never
  // pressed.
  popups->popups().clear();
  engine::Log::Capture log;
  menu->showSuccess();
  EXPECT_EQ(data->level, 5) << "on to the next level";
  EXPECT_TRUE(scenes->isLoading());
  EXPECT_TRUE(log.contains("[PopupManager::showPopup]"));
  EXPECT_FLOAT_EQ(wallet->money, 0.f);
  // Lets the first load end, so that the load seen below comes from the failure, which keeps level
  // 5.
  seconds(3.f);
  menu->showFailure(GameFailType::AllBallsUsed);
  EXPECT_EQ(data->level, 5);
  EXPECT_TRUE(scenes->isLoading());
  menu->onSettingsAction();  // nothing to open: only logged
  EXPECT_FALSE(object("PausePopup")->activeInHierarchy());
}

TEST_F(GameCanvasTest, TheShakeButtonAppearsFromItsLevelAndTheSwitchButtonHidesWhileAToolIsHeld) {
  for (int level : {4, 5}) {
    SCOPED_TRACE(level);
    // The canvas is rebuilt for each level, with a frame in between for the old one to go and the
    // level set before the new one wakes.
    runtime.destroy(canvas);
    frames(1);
    data->level = level;
    canvas = instantiate("templates/ui/GameCanvas.json");
    frames(1);
    raise(Events::LEVEL_LOADED);
    // The expectation follows the configured minimum. With a minimum of 5, for example, level 4
    // hides the button and level 5 shows it.
    EXPECT_EQ(object("HUD/ShakeButton")->activeSelf(), level >= config->minimumShakeButtonLevel);
  }
  // Fetched after the loop, since buttons of the earlier canvases were destroyed with them.
  auto* switchButton = part<engine::Button>("HUD/Switch/SwitchButton");
  EXPECT_TRUE(switchButton->enabled());
  raise(Events::ITEM_CONTROLLER_MOUSE_DOWN);
  EXPECT_FALSE(switchButton->enabled());
  EXPECT_FALSE(part<engine::Image>("HUD/Switch/SwitchButton")->enabled());
  raise(Events::ITEM_CONTROLLER_MOUSE_UP);
  EXPECT_TRUE(switchButton->enabled());
}

// A press on a HUD button or an open popup must not aim a tool, and a tool let go on one is
// cancelled: the tools tell the two apart by the interface layer of what the pointer is over.
TEST_F(GameCanvasTest, EveryPieceThatCatchesThePointerIsOnTheInterfaceLayer) {
  std::vector<std::string> caught;
  // Passing true includes inactive objects, so the closed popups are checked too.
  for (engine::Graphic* graphic : canvas->getComponentsInChildren<engine::Graphic>(true)) {
    if (!graphic->raycastTarget) continue;
    caught.push_back(graphic->gameObject().name());
    EXPECT_EQ(graphic->gameObject().layer(), Vorn::VornExtensions::Layer_UI) << caught.back();
  }
  // Guards against the loop above passing because it found nothing. Names are not unique, so one
  // match for each is enough.
  for (const char* piece : {"PauseButton", "SoundButton", "ShakeButton", "SwitchButton", "CancelZone", "TouchBlocker",
                            "Backdrop", "ContinueButton"})
    EXPECT_NE(std::find(caught.begin(), caught.end(), piece), caught.end()) << piece;
}

}  // namespace
