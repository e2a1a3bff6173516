/*
 * Checks ControlPanelController and DebugUI by their effect on the panel, the global time scale,
 * the settings objects, the log console and the low-memory signal. The fixture builds a controller
 * with a bare panel, and touches and keys reach it as events passed to world.frame(). Other cases
 * call methods directly or emit a button's click signal. References are filled in with setField
 * and have to be in place before the frame or activation in which the controller uses them. The
 * time scale is global and outlives a controller, so the cases that change it put it back to 1.
 */
#include "game/debug/ControlPanelController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ScopedBinding.h"
#include "engine/debug/RecordingDebugGui.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/serial/FieldAccess.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/debug/DebugUI.h"
#include "support/GameplayWorld.h"
#include "support/InputWorld.h"

namespace {

using E = engine::InputEvent;

// The panel's controller on a 1080 x 1920 screen, driven through the input layer. Window
// positions: y 300 is on the upper half, y 1500 on the lower one.
class ControlPanelTest : public ::testing::Test {
 protected:
  ControlPanelTest() {
    engine::Screen::setSize({1080, 1920});
    engine::GameObject* root = world.makeUi("DebugPanel");
    panel = world.makeUi("Panel", &root->transform());
    controller = root->addComponent<ControlPanelController>().get();
    // The panel is assigned after the component is added but before the first frame, so when a
    // test body starts the controller has already run one frame with it and the panel is hidden.
    engine::setField(*controller, "panel", test::TestWorld::refTo(*panel));
    world.frame();
  }
  // Members are constructed before the constructor's body runs, so this 1920 is passed by hand and
  // does not come from the Screen::setSize call above.
  test::InputWorld world{1920.f};
  engine::GameObject* panel = nullptr;
  ControlPanelController* controller = nullptr;
};

TEST_F(ControlPanelTest, ThreeTouchesHeldOnTheUpperHalfToggleThePanelEvery60Frames) {
  struct Step {
    std::vector<E> events;
    int frames;  // the events' frame, then frames - 1 without events
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    // Both directions count: {60, 120} means shown after frame 60 and hidden again after frame
    // 120, with the touches down all the while.
    std::vector<int> toggles;  // 1-based frames after which the panel flipped
  };
  // The mouse press counts as a touch, so two fingers more make three, and the mouse with one
  // finger is not enough.
  const E mouse = E::mouseDown({100, 300});
  // In the last case the touches are held for 50 frames, frame 51 has only two of them and loses
  // that progress, and the count begins anew at frame 52. Its 60th frame is 52 + 59 = 111.
  const Case cases[] = {
      {"three on the upper half", {{{mouse, E::fingerDown(1, {500, 300}), E::fingerDown(2, {900, 300})}, 130}},
       {60, 120}},
      {"two touches", {{{mouse, E::fingerDown(1, {500, 300})}, 200}}, {}},
      {"three with one on the lower half",
       {{{mouse, E::fingerDown(1, {500, 300}), E::fingerDown(2, {900, 1500})}, 200}}, {}},
      {"one finger lifted for a frame",
       {{{mouse, E::fingerDown(1, {500, 300}), E::fingerDown(2, {900, 300})}, 50},
        {{E::fingerUp(2, {900, 300})}, 1},
        {{E::fingerDown(2, {900, 300})}, 70}},
       {111}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(controller->isShown()) << "hidden at start";
    std::vector<int> toggles;
    bool shown = false;
    int n = 0;
    for (const Step& step : c.steps) {
      for (int i = 0; i < step.frames; ++i) {
        // Events go in on the step's first frame only; the touches then stay down without further
        // events until an up event ends them.
        world.frame(i == 0 ? step.events : std::vector<E>{});
        ++n;
        if (controller->isShown() != shown) toggles.push_back(n);
        shown = controller->isShown();
      }
    }
    EXPECT_EQ(toggles, c.toggles);
    // Every finger up, the panel shut, for the next case.
    world.frame({E::mouseUp({100, 300}), E::fingerUp(1, {}), E::fingerUp(2, {})});
    world.frame();
    // An odd number of toggles, as in the lifted-finger case, leaves the panel open, while each
    // case begins by asserting that it is hidden.
    controller->hidePanelNoReload();
  }
}

TEST_F(ControlPanelTest, F1TogglesThePanelAndRestartsTheGesture) {
  world.frame({E::mouseDown({100, 300}), E::fingerDown(1, {500, 300}), E::fingerDown(2, {900, 300})});
  // Together with the frame above this makes 31 of the 60 frames, so the countdown is well under
  // way when F1 comes.
  for (int i = 0; i < 30; ++i) world.frame();
  world.frame({E::keyDown(engine::Key::F1)});
  EXPECT_TRUE(controller->isShown());
  EXPECT_EQ(controller->framesLeft(), 60) << "the gesture counts from the start again";
  world.frame({E::keyUp(engine::Key::F1)});
  // The three touches are still down, but the two frames after the restart are far fewer than 60,
  // so it is this second key press that closes the panel and not the gesture.
  world.frame({E::keyDown(engine::Key::F1)});
  EXPECT_FALSE(controller->isShown());
}

TEST_F(ControlPanelTest, AddSpeedCyclesTheTimeScaleFromTwoToFourAndBackToOne) {
  // Starts from a known scale: 1 becomes 2, then 3 and 4, the fourth call wraps to 1 and the fifth
  // gives 2 again.
  engine::Time::setTimeScale(1.f);
  std::vector<float> scales;
  for (int i = 0; i < 5; ++i) {
    controller->addSpeed();
    scales.push_back(engine::Time::timeScale());
  }
  EXPECT_EQ(scales, (std::vector<float>{2.f, 3.f, 4.f, 1.f, 2.f}));
  engine::Time::setTimeScale(1.f);
}

TEST_F(ControlPanelTest, OpenConsoleHidesThePanelForTheLogConsoleOnlyWhenThereIsOne) {
  controller->toggleShow();
  controller->openConsole();
  EXPECT_TRUE(controller->isShown()) << "no debug GUI, no console: nothing changes";

  engine::RecordingDebugGui gui;
  // Declared after gui and therefore destroyed before it, so the binding does not outlast the
  // object it points to.
  engine::ScopedBinding<engine::DebugGui> guiBinding(&gui);
  controller->openConsole();
  EXPECT_FALSE(controller->isShown());
  EXPECT_TRUE(gui.logConsole()->visible());
}

TEST_F(ControlPanelTest, ButtonsRunTheActionTheyNameAndUnknownNamesAreRefused) {
  // The button sits under the fixture's panel, outside the second controller's tree, so switching
  // that root off and on leaves the button alone.
  engine::GameObject* speed = world.makeUi("Speed", &panel->transform());
  engine::Button* button = speed->addComponent<engine::Button>().get();
  engine::GameObject* root = world.makeUi("Second");
  engine::GameObject* secondPanel = world.makeUi("Panel", &root->transform());
  engine::Ref<ControlPanelController> second = root->addComponent<ControlPanelController>();
  engine::setField(*second, "panel", test::TestWorld::refTo(*secondPanel));
  engine::setField(*second, "_actionButtons",
                   nlohmann::json::array({{{"action", "addSpeed"}, {"button", test::TestWorld::refTo(*button)}}}));
  // The second controller was already active when its fields were filled, too late for the
  // connecting it does on activation, so its root is switched off and on again.
  root->setActive(false);
  root->setActive(true);  // connects the buttons it was given
  engine::Time::setTimeScale(1.f);
  button->onClick().emit();
  EXPECT_EQ(engine::Time::timeScale(), 2.f);
  engine::Time::setTimeScale(1.f);
  // The misspelling is deliberate: an action name that is not known makes runAction return false.
  EXPECT_FALSE(second->runAction("addSpped", 0));
}

TEST_F(ControlPanelTest, ControlsMirrorTheSavedAndTuningValuesAndChangeThem) {
  DataSO data;
  VornCore::ConfigSO config;
  data.level = 7;
  data.disableAds = true;
  config.addForceDuplicatedBalls = true;
  config.spawnAnimationType = BallSpawnAnimationType::DistributedRNG;
  engine::GameObject* root = world.makeUi("Wired");
  // Kept inactive while the controls are built and assigned, so that the controller first wakes
  // with all its references and the values in data and config set.
  root->setActive(false);
  engine::Text* levelText = world.makeUi("Level", &root->transform())->addComponent<engine::Text>().get();
  engine::Toggle* skipAds = world.makeUi("SkipAds", &root->transform())->addComponent<engine::Toggle>().get();
  engine::Toggle* addForce = world.makeUi("AddForce", &root->transform())->addComponent<engine::Toggle>().get();
  engine::Dropdown* spawn = world.makeUi("Spawn", &root->transform())->addComponent<engine::Dropdown>().get();
  engine::GameObject* wiredPanel = world.makeUi("Panel", &root->transform());
  ControlPanelController* wired = root->addComponent<ControlPanelController>().get();
  engine::setField(*wired, "data", test::TestWorld::refTo(data));
  engine::setField(*wired, "configSO", test::TestWorld::refTo(config));
  engine::setField(*wired, "levelText", test::TestWorld::refTo(*levelText));
  engine::setField(*wired, "skipAdstoggle", test::TestWorld::refTo(*skipAds));
  engine::setField(*wired, "addForceToggle", test::TestWorld::refTo(*addForce));
  engine::setField(*wired, "spawnAniamtionDD", test::TestWorld::refTo(*spawn));
  engine::setField(*wired, "panel", test::TestWorld::refTo(*wiredPanel));
  // The opposite of data.disableAds, so the toggle can be on later only because the controller
  // copied the saved value to it.
  skipAds->setIsOnWithoutNotify(false);
  root->setActive(true);
  world.frame();

  EXPECT_FALSE(wiredPanel->activeSelf());
  EXPECT_EQ(levelText->text(), "Level: 7");
  EXPECT_TRUE(skipAds->isOn());
  EXPECT_TRUE(addForce->isOn());
  EXPECT_EQ(spawn->options(), (std::vector<std::string>{"Default", "DistributedRNG"}));
  // Index 1 of the options is DistributedRNG, the type set in config above.
  EXPECT_EQ(spawn->value(), 1);

  // Unlike setIsOnWithoutNotify, these setters tell their listeners, which is how the changes get
  // back into data and config, with no frame needed in between.
  skipAds->setIsOn(false);
  addForce->setIsOn(false);
  spawn->setValue(0);
  EXPECT_FALSE(data.disableAds);
  EXPECT_FALSE(config.addForceDuplicatedBalls);
  EXPECT_EQ(config.spawnAnimationType, BallSpawnAnimationType::Default);
  wired->increaseLevel(3);
  EXPECT_EQ(data.level, 10);
  EXPECT_EQ(levelText->text(), "Level: 10");
}

TEST_F(ControlPanelTest, DebugUiShowsAndHidesTheConsoleFollowingItsState) {
  VornCore::DebugUI* debugUi = world.makeUi("Log")->addComponent<VornCore::DebugUI>().get();
  debugUi->onAction();
  EXPECT_FALSE(debugUi->isOpened()) << "no console: nothing to open";

  engine::RecordingDebugGui gui;
  engine::ScopedBinding<engine::DebugGui> guiBinding(&gui);
  engine::LogConsole& console = *gui.logConsole();
  debugUi->onAction();
  EXPECT_TRUE(console.visible());
  console.setVisible(false);  // closed with the backquote key meanwhile
  // The press has to go by the console's real visibility. A flag remembered from the first press
  // would still say open, and this press would only hide a console that is already hidden.
  debugUi->onAction();
  EXPECT_TRUE(console.visible()) << "one press opens it again";
  debugUi->onAction();
  EXPECT_FALSE(console.visible());
}

}  // namespace

namespace {

// The desktop never reports low memory, so the panel's "Low memory" button raises the notice.
TEST(ControlPanelTemplateTest, TheLowMemoryButtonRaisesTheNotice) {
  test::GameplayWorld world;
  // Loads the real template instead of wiring a button by hand, so the test also covers the
  // button's name and its action in the JSON.
  engine::GameObject* root = engine::instantiate(world.assets.load<engine::Template>("templates/ui/DebugPanel.json"));
  ASSERT_NE(root, nullptr);
  engine::Button* lowMemory = nullptr;
  for (engine::Button* button : root->getComponentsInChildren<engine::Button>(true))
    if (button->gameObject().name() == "LowMemory") lowMemory = button;
  ASSERT_NE(lowMemory, nullptr);
  int notices = 0;
  world.runtime.lowMemory().connect([&notices] { ++notices; });
  lowMemory->onClick().emit();
  EXPECT_EQ(notices, 1);
}

}  // namespace
