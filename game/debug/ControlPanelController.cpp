/*
 * Runs a debug panel whose buttons name an action by string; a table turns that string into a
 * method call, while the toggles and the drop-down write into the save data and config assets.
 * Listeners are connected in onEnable and dropped in onDisable. update watches for F1 or a
 * three-finger hold and flips the panel. updateData copies the assets' values back into the
 * widgets and requests a save, and the level and gold changes both end with it.
 */
#include "game/debug/ControlPanelController.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/debug/DebugGui.h"
#include "engine/debug/LogConsole.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/serial/Archive.h"
#include "engine/services/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/database/EncryptedDatabase.h"
#include "framework/extensions/VornExtensions.h"
#include "framework/helpers/AppConstants.h"
#include "framework/scenes/SceneManager.h"
#include "game/data/InventoryManager.h"
#include "game/events/Events.h"
#include "game/level/GameplayManager.h"
#include "game/ui/MenuSceneLoad.h"

using engine::Log;

namespace {

// The drop-down's rows, in the order of the enum's values.
const std::vector<std::string> kSpawnAnimationNames{"Default", "DistributedRNG"};

using Action = void (*)(ControlPanelController&, int);

// The lambdas capture nothing, so they convert to plain function pointers and the table can be
// constexpr.
struct NamedAction {
  std::string_view name;
  Action run;
};

// An action can be reached from a button only through a row here. Only increaseLevel and
// increaseGold use the button's number; the other rows drop it.
constexpr std::array kActions{
    NamedAction{"increaseLevel", [](ControlPanelController& c, int v) { c.increaseLevel(v); }},
    NamedAction{"increaseGold", [](ControlPanelController& c, int v) { c.increaseGold(v); }},
    NamedAction{"goToNextPhase", [](ControlPanelController& c, int) { c.goToNextPhase(); }},
    NamedAction{"goToNextLevel", [](ControlPanelController& c, int) { c.goToNextLevel(); }},
    NamedAction{"goToPreviousLevel", [](ControlPanelController& c, int) { c.goToPreviousLevel(); }},
    NamedAction{"resetSave", [](ControlPanelController& c, int) { c.resetSave(); }},
    NamedAction{"onLevelCompletePressed", [](ControlPanelController& c, int) { c.onLevelCompletePressed(); }},
    NamedAction{"onLevelFailedPressed", [](ControlPanelController& c, int) { c.onLevelFailedPressed(); }},
    NamedAction{"showRewarded", [](ControlPanelController& c, int) { c.showRewarded(); }},
    NamedAction{"showInterstitial", [](ControlPanelController& c, int) { c.showInterstitial(); }},
    NamedAction{"showBanner", [](ControlPanelController& c, int) { c.showBanner(); }},
    NamedAction{"openConsole", [](ControlPanelController& c, int) { c.openConsole(); }},
    NamedAction{"raiseLowMemory", [](ControlPanelController& c, int) { c.raiseLowMemory(); }},
    NamedAction{"addSpeed", [](ControlPanelController& c, int) { c.addSpeed(); }},
    NamedAction{"toggleShow", [](ControlPanelController& c, int) { c.toggleShow(); }},
    NamedAction{"hidePanel", [](ControlPanelController& c, int) { c.hidePanel(); }},
    NamedAction{"hidePanelNoReload", [](ControlPanelController& c, int) { c.hidePanelNoReload(); }},
    NamedAction{"closePanelWitoutRestart", [](ControlPanelController& c, int) { c.closePanelWitoutRestart(); }},
    NamedAction{"reset3FingerCounter", [](ControlPanelController& c, int) { c.reset3FingerCounter(); }},
    NamedAction{"onRateUsPressed", [](ControlPanelController& c, int) { c.onRateUsPressed(); }},
    NamedAction{"onMechanicCompletePressed", [](ControlPanelController& c, int) { c.onMechanicCompletePressed(); }},
    NamedAction{"addHeart", [](ControlPanelController& c, int) { c.addHeart(); }},
};

// Exact, case-sensitive match, or null for an unknown name. The pointer stays valid for the whole
// run because the table is static.
const NamedAction* findAction(std::string_view name) {
  for (const NamedAction& a : kActions)
    if (a.name == name) return &a;
  return nullptr;
}

}  // namespace

void ControlPanelController::ActionButton::serialize(engine::Archive& ar) {
  ar("action", action);
  ar("value", value);
  ar("button", button);
}

void ControlPanelController::awake() {
  if (engine::Dropdown* dropdown = spawnAniamtionDD.get()) dropdown->setOptions(kSpawnAnimationNames);
  // Reports a mistyped action when the panel is created instead of at the first press. The button
  // is still connected, and pressing it logs again from runAction.
  for (const ActionButton& b : _actionButtons)
    if (!findAction(b.action)) Log::error("[ControlPanelController::awake] no action is named '" + b.action + "'");
}

// Each callback holds a Ref instead of a bare this and checks it before the call, so a click that
// arrives after the component is gone does nothing.
void ControlPanelController::onEnable() {
  engine::Ref<ControlPanelController> self(this);
  // One link per button at the same index, so the list must have its full size before the loop
  // indexes it.
  _clicks.resize(_actionButtons.size());
  for (std::size_t i = 0; i < _actionButtons.size(); ++i) {
    // Action and value are copied into the callback: a later change to _actionButtons takes effect
    // only after the component is disabled and enabled again.
    _clicks[i].connect(_actionButtons[i].button.get(), [self, action = _actionButtons[i].action,
                                                        value = _actionButtons[i].value] {
      if (ControlPanelController* controller = self.get()) controller->runAction(action, value);
    });
  }
  if (engine::Toggle* toggle = skipAdstoggle.get())
    _skipAdsToken = toggle->onValueChanged().connect([self](bool on) {
      if (ControlPanelController* controller = self.get()) controller->setSkipAds(on);
    });
  if (engine::Toggle* toggle = addForceToggle.get())
    _addForceToken = toggle->onValueChanged().connect([self](bool) {
      if (ControlPanelController* controller = self.get()) controller->onAddForceToggle();
    });
  if (engine::Dropdown* dropdown = spawnAniamtionDD.get())
    _spawnAnimationToken = dropdown->onValueChanged().connect([self](int) {
      if (ControlPanelController* controller = self.get()) controller->onBallSpawnAnimationTypeChanged();
    });
}

// Uses the tokens onEnable stored. Without this, enabling the component again would add a second
// set of listeners and run each action twice.
void ControlPanelController::onDisable() {
  for (VornCore::ButtonClickLink& click : _clicks) click.disconnect();
  _clicks.clear();
  if (engine::Toggle* toggle = skipAdstoggle.get()) toggle->onValueChanged().disconnect(_skipAdsToken);
  if (engine::Toggle* toggle = addForceToggle.get()) toggle->onValueChanged().disconnect(_addForceToken);
  if (engine::Dropdown* dropdown = spawnAniamtionDD.get())
    dropdown->onValueChanged().disconnect(_spawnAnimationToken);
}

void ControlPanelController::start() {
  // Replaces whatever counter the content loaded, so the first hold has to last the full duration.
  check3FingerCounter = check3FingerDuration;
  updateData();
  gameObject().setActive(true);
  // Only the panel is hidden. This object stays active because its update has to keep watching for
  // the gesture.
  if (engine::GameObject* p = panel.get()) p->setActive(false);
}

// Needs exactly three fingers, all past the middle of the screen's height. With a height of 1920
// the limit is 960: three touches at y 1500 hold, but a fourth at 400 ends the gesture at once,
// and a fourth at 1500 makes the count 4, which fails too.
bool ControlPanelController::gestureHolds() {
  const engine::Input& input = engine::Input::current();
  const float half = static_cast<float>(engine::Screen::height()) / 2.f;
  int held = 0;
  for (int i = 0; i < input.touchCount(); ++i) {
    const engine::Touch touch = input.getTouch(i);
    // A finger lifted this frame no longer holds the gesture.
    if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) continue;
    if (!(touch.position.y > half)) return false;
    ++held;
  }
  return held == 3;
}

// The counter runs in frames, not seconds: with a duration of 60, the panel flips on the 60th held
// frame in a row, and one frame without the gesture starts the count over. The duration must be
// above 0, since otherwise the last test would pass on every frame.
void ControlPanelController::update() {
  if (engine::Input::current().getKeyDown(engine::Key::F1)) {
    toggleShow();
    // Leaves before the gesture is counted, so F1 and a finished hold cannot flip the panel twice
    // in one frame.
    return;
  }
  if (gestureHolds()) {
    --check3FingerCounter;
  } else {
    check3FingerCounter = check3FingerDuration;
  }
  if (check3FingerCounter <= 0) toggleShow();
}

// The result tells whether the name is known, not whether the action had any effect.
bool ControlPanelController::runAction(const std::string& action, int value) {
  const NamedAction* found = findAction(action);
  if (!found) {
    Log::error("[ControlPanelController::runAction] no action is named '" + action + "'");
    return false;
  }
  found->run(*this, value);
  return true;
}

bool ControlPanelController::isShown() const {
  const engine::GameObject* p = panel.get();
  return p && p->activeSelf();
}

void ControlPanelController::updateData() {
  DataSO* d = data.get();
  VornCore::ConfigSO* config = configSO.get();
  if (engine::Text* text = levelText.get()) text->setText("Level: " + std::to_string(d ? d->level : 0));
  // The widgets are set without notifying: a notification would run the listeners from onEnable,
  // which write the same values back into the assets.
  if (engine::Toggle* toggle = skipAdstoggle.get(); toggle && d) toggle->setIsOnWithoutNotify(d->disableAds);
  if (engine::Toggle* toggle = addForceToggle.get(); toggle && config)
    toggle->setIsOnWithoutNotify(config->addForceDuplicatedBalls);
  if (engine::Dropdown* dropdown = spawnAniamtionDD.get(); dropdown && config)
    dropdown->setValueWithoutNotify(static_cast<int>(config->spawnAnimationType));
  // Requested even when nothing changed, so showing or hiding the panel through toggleShow also
  // asks for a save.
  Vorn::DB::EncryptedDatabase::SaveGame();
}

void ControlPanelController::reloadGameScene() { VornCore::loadMenuScene(Scenes::GameScene); }

// The number may be negative, as goToPreviousLevel passes -1; any lower limit is left to
// addLevels.
void ControlPanelController::increaseLevel(int level) {
  if (DataSO* d = data.get()) d->addLevels(level);
  updateData();
}

void ControlPanelController::increaseGold(int gold) {
  // Goes through the manager and not the money asset, because the manager also raises the event
  // that tells listeners of the new amount.
  if (VornCore::InventoryManager* inventory = VornCore::InventoryManager::instance()) {
    inventory->increase(static_cast<float>(gold));
  } else {
    Log::warning("[ControlPanelController::increaseGold] no InventoryManager in the scene");
  }
  updateData();
}

void ControlPanelController::goToNextPhase() {
  if (VornCore::GameplayManager* gameplay = VornCore::GameplayManager::instance()) gameplay->completePart();
}

void ControlPanelController::goToNextLevel() {
  // The level changes before the load is requested, so the number is already in the asset when the
  // scene comes up again.
  increaseLevel(1);
  reloadGameScene();
}

void ControlPanelController::goToPreviousLevel() {
  increaseLevel(-1);
  reloadGameScene();
}

void ControlPanelController::setSkipAds(bool skipAds) {
  // Requests no save itself; the value goes along with the next one, for example when the panel is
  // toggled.
  if (DataSO* d = data.get()) d->disableAds = skipAds;
}

void ControlPanelController::resetSave() {
  if (Vorn::DB::EncryptedDatabase* database = Vorn::DB::EncryptedDatabase::instance()) {
    // The reset is saved before the scene is looked at, so it stands even if one of the checks
    // below stops the reload.
    database->ResetDatabase();
    database->Save();
  } else {
    Log::warning("[ControlPanelController::resetSave] no save database: nothing to reset");
  }
  // The game scene alone is loaded again, with no loading screen: the start scene under it holds
  // the scene manager and the save database, so it must stay.
  engine::SceneRuntime& runtime = gameObject().runtime();
  engine::Scene* active = runtime.activeScene();
  if (VornCore::SceneManager* scenes = VornCore::SceneManager::instance(); scenes && scenes->isLoading()) {
    Log::warning("[ControlPanelController::resetSave] a scene load is in flight; the scene is not reloaded");
    return;
  }
  if (!active) return;
  // Copied because the name is needed after the scene, and this component with it, may be gone.
  const std::string name = active->name();
  // Unloading is requested first, and a refusal ends the method, so a second copy is never loaded
  // beside a scene that stays.
  if (!runtime.unloadSceneAsync(active)) {
    Log::error("[ControlPanelController::resetSave] '" + name + "' cannot be unloaded");
    return;
  }
  if (auto load = runtime.loadSceneAsync(name, engine::LoadSceneMode::Additive)) {
    // The callback captures only the name and asks for the current runtime, since this controller
    // may not outlive the unload. The scene is made active here because it can be found only once
    // it is loaded.
    load->onCompleted([name](engine::AsyncOperation&) {
      engine::SceneRuntime& rt = engine::SceneRuntime::current();
      if (engine::Scene* scene = rt.findScene(name)) rt.setActiveScene(scene);
    });
  }
}

// The first caller wins: pressing complete and then failed sends only the completion. A failure
// the gameplay manager already knows of blocks both buttons. With no manager, the flag alone
// decides.
bool ControlPanelController::claimOutcome(const char* caller) {
  VornCore::GameplayManager* gameplay = VornCore::GameplayManager::instance();
  if (_outcomeForced || (gameplay && gameplay->isAlreadyFailed())) {
    Log::info(std::string("[ControlPanelController::") + caller + "] the level already has its outcome");
    return false;
  }
  _outcomeForced = true;
  return true;
}

void ControlPanelController::onLevelCompletePressed() {
  if (!claimOutcome("onLevelCompletePressed")) return;
  Vorn::Event<Vorn::ObjectPayload> event(Events::LEVEL_COMPLETED, Vorn::ObjectPayload());
  Vorn::VornExtensions::dispatchEvent(this, event);
}

void ControlPanelController::onLevelFailedPressed() {
  if (!claimOutcome("onLevelFailedPressed")) return;
  // Through the referee, so a real failure after this one is not reported again.
  if (VornCore::GameplayManager* gameplay = VornCore::GameplayManager::instance()) {
    gameplay->sendLevelFailedRequest(GameFailType::Default);
    return;
  }
  // With no gameplay manager there is nobody to pass the request to, so the event is raised
  // directly.
  Vorn::Event<GameFailType> event(Events::LEVEL_FAILED, GameFailType::Default);
  Vorn::VornExtensions::dispatchEvent(this, event);
}

void ControlPanelController::onBallSpawnAnimationTypeChanged() {
  VornCore::ConfigSO* config = configSO.get();
  engine::Dropdown* dropdown = spawnAniamtionDD.get();
  // The row index becomes the enum value, so rows and values must stay in step: row 1,
  // "DistributedRNG", gives 1.
  if (config && dropdown) config->spawnAnimationType = static_cast<BallSpawnAnimationType>(dropdown->value());
}

void ControlPanelController::onAddForceToggle() {
  VornCore::ConfigSO* config = configSO.get();
  engine::Toggle* toggle = addForceToggle.get();
  if (config && toggle) config->addForceDuplicatedBalls = toggle->isOn();
}

void ControlPanelController::showRewarded() { Log::info("showRewarded()"); }
void ControlPanelController::showInterstitial() { Log::info("showInterstitial()"); }
void ControlPanelController::showBanner() { Log::info("showBanner()"); }

void ControlPanelController::openConsole() {
  engine::DebugGui* gui = engine::DebugGui::current();
  engine::LogConsole* console = gui ? gui->logConsole() : nullptr;
  // Tested before the panel is hidden, so without a console the panel stays open.
  if (!console) return;
  hidePanelNoReload();
  console->setVisible(true);
}

void ControlPanelController::raiseLowMemory() { gameObject().runtime().notifyLowMemory(); }

// Steps the time scale through 1, 2, 3, 4 and back to 1: from 4 the sum is 5, which wraps. A
// paused game at 0 goes to 1.
void ControlPanelController::addSpeed() {
  float scale = engine::Time::timeScale() + 1.f;
  if (scale >= 5.f) scale = 1.f;
  engine::Time::setTimeScale(scale);
}

void ControlPanelController::toggleShow() {
  // Refills the counter, or a hold that has just flipped the panel would flip it again on the next
  // frame. Fingers kept down flip it again after another full duration.
  reset3FingerCounter();
  if (engine::GameObject* p = panel.get()) p->setActive(!p->activeSelf());
  updateData();
}

// Reloads the scene so that it starts again with the values set in the panel;
// closePanelWitoutRestart closes it and lets the running level go on.
void ControlPanelController::hidePanel() {
  hidePanelNoReload();
  reloadGameScene();
}

void ControlPanelController::hidePanelNoReload() {
  if (engine::GameObject* p = panel.get()) p->setActive(false);
}

void ControlPanelController::closePanelWitoutRestart() { hidePanelNoReload(); }

void ControlPanelController::reset3FingerCounter() { check3FingerCounter = check3FingerDuration; }

// The keys repeat the fields' spelling, spawnAniamtionDD included; changing one side's key alone
// would lose the stored value.
void ControlPanelController::serialize(engine::Archive& ar) {
  ar("data", data);
  ar("configSO", configSO);
  ar("levelText", levelText);
  ar("skipAdstoggle", skipAdstoggle);
  ar("addForceToggle", addForceToggle);
  ar("spawnAniamtionDD", spawnAniamtionDD);
  ar("panel", panel);
  ar("check3FingerDuration", check3FingerDuration);
  ar("check3FingerCounter", check3FingerCounter);
  ar("_actionButtons", _actionButtons);
}
