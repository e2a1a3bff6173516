/*
 * Drives the success, failure and pause popups and the two-state toggle button with simulated time
 * and clicks, checking what appears when and what reaches the wallet, the level number, the input
 * events and the scene load. A shared fixture builds the managers and the save data; the derived
 * ones add a popup's parts and wire them in by field name while the popup's object is still
 * inactive. The tests then show the popup, advance the clock and click. Timing checks depend on
 * the popups' step lengths, so changing a duration there means changing the waits here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SpriteAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/FieldAccess.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/scenes/SceneManager.h"
#include "game/data/DataSO.h"
#include "game/data/Database.h"
#include "game/data/InventoryManager.h"
#include "game/data/InventorySO.h"
#include "game/level/GameManager.h"
#include "game/level/GameplayController.h"
#include "game/level/LevelManager.h"
#include "game/ui/GameFailurePopup.h"
#include "game/ui/GameSuccessPopup.h"
#include "game/ui/PausePopup.h"
#include "game/ui/StateButtonUI.h"
#include "tests/game/ui/HudFixture.h"

namespace {

using VornCore::GameFailurePopup;
using VornCore::GameSuccessPopup;
using VornCore::PausePopup;
using VornCore::StateButtonUI;


// Lives outside the fixture because the handlers are plain functions with no test object to write
// to. The order of entries matters: the pause tests compare the whole list.
std::vector<std::string> inputEvents;
void onEnableInput(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) { inputEvents.push_back("ENABLE_INPUT"); }
void onDisableInput(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) { inputEvents.push_back("DISABLE_INPUT"); }

// A game scene's popup with its scene parts: the panel (child 0, faded) is the container.
class PopupTest : public test::HudFixture {
 protected:
  PopupTest() {
    // The list outlives a single test, so events left by an earlier one must go before new ones
    // are counted.
    inputEvents.clear();
    engine::GameObject* listener = runtime.createObject("InputListener");
    Vorn::Dispatcher::instance()->add<Vorn::ObjectPayload>(Events::ENABLE_INPUT, listener,
                                                           Vorn::EventHandler<Vorn::ObjectPayload>(&onEnableInput));
    Vorn::Dispatcher::instance()->add<Vorn::ObjectPayload>(Events::DISABLE_INPUT, listener,
                                                           Vorn::EventHandler<Vorn::ObjectPayload>(&onDisableInput));
    scenes = runtime.createObject("SceneManager")->addComponent<VornCore::SceneManager>();
    levels = runtime.createObject("LevelManager")->addComponent<LevelManager>();
    // The level manager works on the fixture's own data, so a test can set data.level and read the
    // advanced value back from the same object.
    engine::setField(*levels, "_dataSO", refTo(data));
    // The level advances through the game manager; disabled, it loads no level of its own.
    engine::GameObject* gameObject = runtime.createObject("GameManager");
    // The order matters: the manager is added, wired and disabled while its object is inactive.
    // Activating the object before the disable would bring up an enabled manager.
    gameObject->setActive(false);
    GameManager* game = gameObject->addComponent<GameManager>();
    engine::setField(*game, "_levelManager", refTo(*levels));
    game->setEnabled(false);
    gameObject->setActive(true);
    auto* inventoryObject = runtime.createObject("Inventory");
    inventory = inventoryObject->addComponent<VornCore::InventoryManager>();
    inventory->setInventory(&wallet);
    // Starting from zero makes wallet.money equal to what the popup paid.
    wallet.money = 0.f;
  }

  // Also sets panel and panelGroup, so it must run before part() or fadedButton(), which both hang
  // their objects under the panel.
  engine::GameObject* root(const char* name) {
    engine::GameObject* object = makeUi(name);
    panel = makeUi("Panel", &object->transform());
    panelGroup = panel->addComponent<engine::CanvasGroup>();
    return object;
  }
  engine::GameObject* part(const char* name) { return makeUi(name, &panel->transform()); }
  // The button's own group, besides the panel's, lets it stay unpressable after the panel has
  // finished fading in.
  engine::Button* fadedButton(const char* name) {
    engine::GameObject* object = part(name);
    object->addComponent<engine::CanvasGroup>();
    return object->addComponent<engine::Button>();
  }
  // Pressable: shown and letting rays through every group above.
  static bool pressable(const engine::Component* button) {
    // The hierarchy check matters: a button that is itself active under a hidden panel does not
    // count as pressable.
    return button->gameObject().activeInHierarchy() && engine::CanvasGroup::blocksRaycastsAt(button->gameObject());
  }
  // Goes straight to the button's handler with no raycast, so the pressable() rules do not stop
  // it. Tests wait for the button themselves, or use this to click one that is hidden.
  static void click(engine::Button* button) {
    engine::PointerEventData pointer;
    button->onPointerClick(pointer);
  }

  DataSO data;
  VornCore::InventorySO wallet;
  VornCore::SceneManager* scenes = nullptr;
  LevelManager* levels = nullptr;
  VornCore::InventoryManager* inventory = nullptr;
  engine::GameObject* panel = nullptr;
  engine::CanvasGroup* panelGroup = nullptr;
};

class GameSuccessPopupTest : public PopupTest {
 protected:
  GameSuccessPopupTest() {
    engine::GameObject* object = root("Success");
    cup = part("Cup");
    coin = part("Coin");
    // The text is a child of the coin, so it appears together with it.
    coinText = makeUi("CoinText", &coin->transform())->addComponent<engine::Text>();
    continueButton = fadedButton("Continue");
    // Inactive from here until the fields are set, so the popup does not come alive with empty
    // references.
    object->setActive(false);
    popup = object->addComponent<GameSuccessPopup>();
    engine::setField(*popup, "_container", refTo(*panel));
    engine::setField(*popup, "_cupContainer", refTo(cup->transform()));
    engine::setField(*popup, "_coinContainer", refTo(coin->transform()));
    engine::setField(*popup, "_continueButton", refTo(*continueButton));
    engine::setField(*popup, "_coinText", refTo(*coinText));
    object->setActive(true);
    popup->initialize();
    frames(1);
  }

  GameSuccessPopup* popup = nullptr;
  engine::GameObject* cup = nullptr;
  engine::GameObject* coin = nullptr;
  engine::Text* coinText = nullptr;
  engine::Button* continueButton = nullptr;
};

// The steps are due at 0.3 s (cup), 0.8 s (coin), 1.3 s (button appears) and 1.8 s (button
// pressable). The checks fall at 0.35, 0.9, 1.45, 1.7 and 1.9 s, at least 0.05 s away from a step,
// so that frame rounding does not decide the result.
TEST_F(GameSuccessPopupTest, StartsHiddenAndRevealsCupCoinThenAPressableContinue) {
  EXPECT_FALSE(panel->activeSelf()) << "initialize hides the popup";

  popup->show(10.9f, 0.3f);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(coinText->text(), "10") << "the shown reward is rounded down";
  EXPECT_FALSE(cup->activeSelf());
  EXPECT_FALSE(continueButton->gameObject().activeSelf());

  seconds(0.35f);  // fade 0.3 s
  EXPECT_TRUE(cup->activeSelf());
  EXPECT_FALSE(coin->activeSelf());
  seconds(0.55f);  // cup 0.5 s
  EXPECT_TRUE(coin->activeSelf());
  EXPECT_FALSE(pressable(continueButton));
  seconds(0.55f);  // coin 0.5 s
  EXPECT_TRUE(continueButton->gameObject().activeSelf());
  EXPECT_FALSE(pressable(continueButton)) << "not while it fades in";
  seconds(0.25f);
  EXPECT_FALSE(pressable(continueButton));
  seconds(0.2f);  // button 0.5 s: 1.8 s after show, 2.8 s after the level's end
  EXPECT_TRUE(pressable(continueButton));
  // Once the sequence is over the cup must rest at full scale, whatever its reveal did to it.
  EXPECT_FLOAT_EQ(cup->transform().localScale().x, 1.f);
}

TEST_F(GameSuccessPopupTest, ContinuePaysTheFullRewardOnceAdvancesAndReloads) {
  data.level = 4;
  popup->show(10.9f, 0.3f);
  // Past the 1.8 s at which the button becomes pressable.
  seconds(2.f);
  click(continueButton);
  // The label showed 10, but the payment keeps the fraction: rounding belongs to the text alone.
  EXPECT_FLOAT_EQ(wallet.money, 10.9f);
  EXPECT_EQ(data.level, 5);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_TRUE(scenes->isLoading()) << "the game scene reloads";
  // This click still reaches the button object although the panel is hidden; neither the wallet
  // nor the level may move again.
  click(continueButton);
  EXPECT_FLOAT_EQ(wallet.money, 10.9f) << "a hidden popup's button pays nothing more";
  EXPECT_EQ(data.level, 5);
}

class GameFailurePopupTest : public PopupTest {
 protected:
  GameFailurePopupTest() {
    engine::GameObject* object = root("Failure");
    title = part("Title");
    note = part("NotEnoughBalls")->addComponent<engine::CanvasGroup>();
    heart = part("Heart");
    tryAgain = fadedButton("TryAgain");
    // Unlike try-again it has no group of its own, so the panel's fade alone decides when it can
    // be pressed.
    closeButton = part("Close")->addComponent<engine::Button>();
    object->setActive(false);
    popup = object->addComponent<GameFailurePopup>();
    engine::setField(*popup, "_container", refTo(*panel));
    engine::setField(*popup, "_levelFailureTitle", refTo(title->transform()));
    engine::setField(*popup, "_heartContainer", refTo(heart->transform()));
    engine::setField(*popup, "_notEnoughBallCountText", refTo(*note));
    engine::setField(*popup, "_tryAgainButton", refTo(*tryAgain));
    engine::setField(*popup, "_closeButton", refTo(*closeButton));
    object->setActive(true);
    popup->initialize();
    frames(1);
  }

  GameFailurePopup* popup = nullptr;
  engine::GameObject* title = nullptr;
  engine::CanvasGroup* note = nullptr;
  engine::GameObject* heart = nullptr;
  engine::Button* tryAgain = nullptr;
  engine::Button* closeButton = nullptr;
};

TEST_F(GameFailurePopupTest, EachFailKindShowsItsStepsAndTryAgainComesLastOfAll) {
  struct Case {
    GameFailType type;
    bool explains;
    float pressableAfter;  // fade 0.3, title 0.5, [note 0.5], heart 0.5, button 0.5
  };
  // NotEnoughBall is the one case with the note step, whose 0.5 s moves the try-again button from
  // 1.8 s to 2.3 s.
  for (Case c : {Case{GameFailType::Default, false, 1.8f}, Case{GameFailType::AllBallsUsed, false, 1.8f},
                 Case{GameFailType::AllItemsUsed, false, 1.8f}, Case{GameFailType::NotEnoughBall, true, 2.3f}}) {
    SCOPED_TRACE(std::string(gameFailTypeName(c.type)));
    // One popup serves all four cases, so the parts revealed by the previous round are put away
    // before the next show.
    popup->hide(0.f, false);
    popup->show(c.type, 0.3f);
    EXPECT_EQ(popup->failType(), c.type);
    EXPECT_FALSE(closeButton->gameObject().activeSelf());
    seconds(0.35f);
    EXPECT_TRUE(pressable(closeButton)) << "close works once the fade ends";
    EXPECT_TRUE(title->activeSelf());
    seconds(0.55f);
    EXPECT_EQ(note->gameObject().activeSelf(), c.explains);
    // Brings the clock to 0.15 s before the button is due, and the next wait to 0.1 s after it.
    // For 1.8 this waits 0.75 s, checking at 1.65 s and 1.9 s; for 2.3 it waits 1.25 s, checking
    // at 2.15 s and 2.4 s.
    seconds(c.pressableAfter - 0.35f - 0.55f - 0.15f);
    EXPECT_FALSE(pressable(tryAgain));
    seconds(0.25f);
    EXPECT_TRUE(pressable(tryAgain));
    // Checked again at the end: the note stays once shown, and does not turn up late for the other
    // kinds.
    EXPECT_EQ(note->gameObject().activeSelf(), c.explains);
  }
}

TEST_F(GameFailurePopupTest, TryAgainAndCloseReplayTheSameLevelWithoutPaying) {
  for (bool useClose : {false, true}) {
    SCOPED_TRACE(useClose ? "close" : "try again");
    data.level = 3;
    popup->show(GameFailType::AllItemsUsed, 0.3f);
    seconds(2.f);
    click(useClose ? closeButton : tryAgain);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(scenes->isLoading());
    EXPECT_EQ(data.level, 3);
    EXPECT_FLOAT_EQ(wallet.money, 0.f);
    // Without this wait the load from the first round could still be running, and the close
    // button's isLoading check would prove nothing.
    seconds(5.f);  // the load finishes (no scene source: it only logs)
  }
}

TEST_F(GameFailurePopupTest, ASecondShowRestartsTheSequence) {
  popup->show(GameFailType::Default, 0.3f);
  // Stops in the middle of the sequence: the heart came on at 0.8 s, and the try-again button is
  // not due until 1.3 s.
  seconds(1.2f);
  EXPECT_TRUE(heart->activeSelf());
  popup->show(GameFailType::NotEnoughBall, 0.3f);
  EXPECT_FALSE(heart->activeSelf());
  // Counted from the second show, the note is due at 0.8 s.
  seconds(1.5f);
  EXPECT_TRUE(note->gameObject().activeSelf());
}

class PausePopupTest : public PopupTest {
 protected:
  // Leaves initialize() to the tests, because the toggles take their first state from the settings
  // and a test has to set those beforehand.
  PausePopupTest() {
    database = runtime.createObject("Database")->addComponent<Database>();
    controller = runtime.createObject("Controller")->addComponent<VornCore::Gameplay::Controller>();
    // Starts active so the tests can see the popup turn it off and on again.
    controller->activate();
    object = root("Pause");
    haptic = stateButton("Haptic");
    sound = stateButton("Sound");
    continueButton = part("Continue")->addComponent<engine::Button>();
    object->setActive(false);
    popup = object->addComponent<PausePopup>();
    engine::setField(*popup, "_dataSO", refTo(data));
    engine::setField(*popup, "_container", refTo(*panel));
    engine::setField(*popup, "_hapticStateButton", refTo(*haptic));
    engine::setField(*popup, "_soundStateButton", refTo(*sound));
    engine::setField(*popup, "_continueButton", refTo(*continueButton));
    object->setActive(true);
  }

  StateButtonUI* stateButton(const char* name) {
    engine::GameObject* o = part(name);
    o->addComponent<engine::Image>();
    o->addComponent<engine::Button>();
    auto button = o->addComponent<StateButtonUI>();
    button->stateInfos() = {{StateButtonUI::State::Off, &offSprite}, {StateButtonUI::State::On, &onSprite}};
    return button;
  }
  // Reads the picture on the image itself, apart from state(), so a state that changes without its
  // icon is caught.
  static engine::UiSprite* shown(StateButtonUI* button) { return button->getComponent<engine::Image>()->sprite.get(); }
  static void press(StateButtonUI* button) { click(button->getComponent<engine::Button>()); }

  Database* database = nullptr;
  VornCore::Gameplay::Controller* controller = nullptr;
  engine::GameObject* object = nullptr;
  StateButtonUI* haptic = nullptr;
  StateButtonUI* sound = nullptr;
  engine::Button* continueButton = nullptr;
  PausePopup* popup = nullptr;
  // Compared by address, so they need no image content.
  engine::SpriteAsset onSprite, offSprite;
};

TEST_F(PausePopupTest, TogglesStartFromTheSettingsAndEachPressFlipsAndSavesIt) {
  // The two settings run in opposite directions: disableHaptic false means the haptic toggle is
  // On, while sound false means the sound toggle is Off.
  data.disableHaptic = false;
  data.sound = false;
  popup->initialize();
  EXPECT_EQ(haptic->state(), StateButtonUI::State::On);
  EXPECT_EQ(sound->state(), StateButtonUI::State::Off);
  frames(1);
  // With no save waiting here, the one found after the press must come from the press.
  ASSERT_FALSE(database->savePending());

  press(haptic);
  EXPECT_TRUE(data.disableHaptic);
  EXPECT_EQ(haptic->state(), StateButtonUI::State::Off);
  EXPECT_EQ(shown(haptic), &offSprite);
  EXPECT_TRUE(database->savePending()) << "saved at once";
  frames(1);
  press(sound);
  EXPECT_TRUE(data.sound);
  EXPECT_EQ(shown(sound), &onSprite);
  EXPECT_TRUE(database->savePending());
}

// The HUD's speaker (or anything else) changes the settings while the popup is closed: each
// opening shows them as saved, and the first press flips what is saved.
TEST_F(PausePopupTest, EveryOpeningShowsTheSettingsAsSavedNow) {
  data.disableHaptic = false;
  data.sound = false;
  popup->initialize();
  // Starts with the opposite of the initialized value and alternates, so an opening that kept the
  // previous icons would fail in each round.
  for (bool soundOn : {true, false, true}) {
    data.sound = soundOn;
    data.disableHaptic = soundOn;
    popup->show(&data, 0.3f);
    EXPECT_EQ(sound->state(), soundOn ? StateButtonUI::State::On : StateButtonUI::State::Off);
    EXPECT_EQ(shown(sound), soundOn ? &onSprite : &offSprite);
    EXPECT_EQ(haptic->state(), soundOn ? StateButtonUI::State::Off : StateButtonUI::State::On);
    popup->onCloseAction();
  }
  popup->show(&data, 0.3f);
  // The loop left sound on, so a single press must give off; a toggle still holding an old state
  // would flip the wrong way.
  press(sound);
  EXPECT_FALSE(data.sound);
  EXPECT_EQ(shown(sound), &offSprite) << "the first press changes the icon with the setting";
}

TEST_F(PausePopupTest, ClosingGivesBackOnlyTheInputItFound) {
  popup->initialize();
  popup->show(&data, 0.3f);
  EXPECT_EQ(inputEvents, (std::vector<std::string>{"DISABLE_INPUT"}));
  EXPECT_FALSE(controller->isActive());
  seconds(0.4f);
  EXPECT_FLOAT_EQ(panelGroup->alpha, 1.f);
  click(continueButton);
  EXPECT_EQ(inputEvents, (std::vector<std::string>{"DISABLE_INPUT", "ENABLE_INPUT"}));
  EXPECT_TRUE(controller->isActive());
  EXPECT_FALSE(panel->activeSelf());

  // Opened during a part transition: input stays off until the transition gives it back.
  inputEvents.clear();
  // With the controller already off, show still sends DISABLE_INPUT, but closing must send no
  // ENABLE_INPUT and leave the controller off.
  controller->deactivate();
  popup->show(&data, 0.3f);
  popup->onCloseAction();
  EXPECT_EQ(inputEvents, (std::vector<std::string>{"DISABLE_INPUT"}));
  EXPECT_FALSE(controller->isActive());
}

TEST_F(PausePopupTest, QuitGivesInputBackBeforeTheReload) {
  popup->initialize();
  popup->show(&data, 0.3f);
  popup->onQuitAction();
  // The controller was active when the popup opened, so there is input to give back; quitting must
  // return it just as closing does.
  EXPECT_EQ(inputEvents.back(), "ENABLE_INPUT");
  EXPECT_TRUE(scenes->isLoading());
}

class StateButtonUITest : public test::HudFixture {};

TEST_F(StateButtonUITest, AStateWithoutAPictureKeepsTheCurrentOneAndNoToggleActionChangesNothing) {
  engine::SpriteAsset scene, on;
  engine::GameObject* o = makeUi("Toggle");
  auto image = o->addComponent<engine::Image>();
  image->sprite = &scene;
  auto button = o->addComponent<engine::Button>();
  auto toggle = o->addComponent<StateButtonUI>();
  // Off is left without a picture on purpose: both fallbacks below depend on it.
  toggle->stateInfos() = {{StateButtonUI::State::On, &on}};
  int clicks = 0;
  toggle->onClick().connect([&] { ++clicks; });
  engine::PointerEventData pointer;
  // No onToggleAction is set yet, so the press reaches the listeners but the state stays Off.
  button->onPointerClick(pointer);
  EXPECT_EQ(toggle->state(), StateButtonUI::State::Off);
  EXPECT_EQ(clicks, 1) << "listeners hear every press";

  toggle->initialize(StateButtonUI::State::Off);
  EXPECT_EQ(image->sprite.get(), &scene);
  bool value = false;
  // The returned value becomes the new state: the first press flips false to true and gives On,
  // the second flips it back to Off.
  toggle->onToggleAction = [&] { return value = !value; };
  button->onPointerClick(pointer);
  EXPECT_EQ(toggle->state(), StateButtonUI::State::On);
  EXPECT_EQ(image->sprite.get(), &on);
  button->onPointerClick(pointer);
  EXPECT_EQ(image->sprite.get(), &on) << "Off has no picture: the last one stays";
}

}  // namespace
