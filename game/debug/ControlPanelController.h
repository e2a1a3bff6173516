#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/data/ConfigSO.h"
#include "game/data/DataSO.h"
#include "game/ui/ButtonClickLink.h"

namespace engine {
class Dropdown;
class GameObject;
class Text;
class Toggle;
}  // namespace engine

// The testers' hidden panel in the game scene: it jumps levels, adds money, completes the part,
// forces an outcome, resets the save, flips two tuning values, speeds time up and opens the log
// console. Three touches held on the upper half of the screen for `check3FingerDuration` frames
// toggle it (F1 does too, for a mouse cannot make three touches).
class ControlPanelController : public engine::Component {
 public:
  // One of the panel's buttons and the action it runs, by the action's name; `value` is the
  // argument of the actions that take one (increaseLevel, increaseGold).
  struct ActionButton {
    std::string action;
    int value = 0;
    engine::Ref<engine::Button> button;
    void serialize(engine::Archive& ar);
  };

  void increaseLevel(int level);
  void increaseGold(int gold);
  void goToNextPhase();
  void goToNextLevel();
  void goToPreviousLevel();
  void setSkipAds(bool skipAds);
  void resetSave();
  void onLevelCompletePressed();
  void onLevelFailedPressed();
  void onBallSpawnAnimationTypeChanged();
  void onAddForceToggle();
  void showRewarded();
  void showInterstitial();
  void showBanner();
  void openConsole();
  // The desktop never reports low memory: this raises the notice, freeing the unused assets.
  void raiseLowMemory();
  void addSpeed();
  void toggleShow();
  void hidePanel();
  void hidePanelNoReload();
  void closePanelWitoutRestart();
  void reset3FingerCounter();
  void onRateUsPressed() {}
  void onMechanicCompletePressed() {}
  void addHeart() {}

  // Runs the named action; false (logged) for a name that is none.
  bool runAction(const std::string& action, int value);
  bool isShown() const;
  int framesLeft() const { return check3FingerCounter; }

  void serialize(engine::Archive& ar) override;

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void start() override;
  void update() override;

 private:
  void updateData();
  // Exactly three fingers held, every one on the upper half of the screen.
  static bool gestureHolds();
  static void reloadGameScene();
  // True when this press may force the level's outcome: the first, and not after a failure.
  bool claimOutcome(const char* caller);

  engine::Ref<DataSO> data;
  engine::Ref<VornCore::ConfigSO> configSO;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Toggle> skipAdstoggle;
  engine::Ref<engine::Toggle> addForceToggle;
  engine::Ref<engine::Dropdown> spawnAniamtionDD;
  engine::Ref<engine::GameObject> panel;
  int check3FingerDuration = 60;
  int check3FingerCounter = 60;
  std::vector<ActionButton> _actionButtons;

  std::vector<VornCore::ButtonClickLink> _clicks;
  engine::Signal<bool>::Token _skipAdsToken = 0;
  engine::Signal<bool>::Token _addForceToken = 0;
  engine::Signal<int>::Token _spawnAnimationToken = 0;
  // One forced outcome per load of the game scene, and none once the level has failed.
  bool _outcomeForced = false;
};
