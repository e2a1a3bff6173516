#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/tween/Tween.h"
#include "framework/app/BaseSingleton.h"
#include "framework/scenes/LoadingScreen.h"
#include "framework/scenes/LoadingScreenType.h"

namespace VornCore {

// Switches the additive content scene behind a loading screen: fade in, wait, unload the old
// scene and load the new one while the bar shows their mean progress, wait, hide, call back.
// Lives in the start scene, which it never unloads.
class SceneManager : public Vorn::BaseSingleton<SceneManager> {
 public:
  enum class TransitionType { None = 0, Fading = 1 };
  using LoadingScreen = LoadingScreens::LoadingScreen;

  // Ignored with a warning while another load is in flight. A type without a screen loads
  // without one (warned).
  void LoadScene(std::string_view sceneName, Enums::LoadingScreenType loadingScreenType, TransitionType transitionType,
                 float delay, std::function<void(const std::string&)> onSceneLoaded);
  // The running load also waits until customFunc answers true; cleared by every LoadScene.
  void AddCustomWaitFunction(std::function<bool()> customFunc);
  LoadingScreen* GetLoadingScreen(Enums::LoadingScreenType type) const;
  // Fading gives the fade tween; None shows or hides at once and gives none. Throws
  // std::out_of_range naming "transitionType" for any other value.
  engine::Tween ToggleLoadingScreen(LoadingScreen* screen, TransitionType transitionType, bool toggle);
  const std::string& CurrentScene() const { return _currentScene; }
  bool isLoading() const { return _loadInFlight; }

  void serialize(engine::Archive& ar) override;

 protected:
  void awake() override;
  void start() override;

 private:
  void onTransitionCompleted(float delay);
  void startOperations();
  void OnSceneLoaded();
  engine::Routine C_Progress();
  // The mean progress of the pending operations; one that could not start counts as done.
  float operationsProgress() const;

  std::vector<engine::Ref<LoadingScreen>> _loadingScreens;
  float _finishWait = 0.f;
  float _initialDelay = 0.f;
  std::string _initialSceneName;
  // Null entries are operations that failed to start.
  std::vector<std::shared_ptr<engine::AsyncOperation>> _sceneOperations;
  engine::Tween _transitionTweener;
  engine::Tween _delayCall;
  std::function<void(const std::string&)> _onSceneLoaded;
  std::string _currentScene;
  // The scene the running load switches to once its operations start.
  std::string _pendingScene;
  engine::Ref<LoadingScreen> _currentLoadingScreen;
  std::vector<std::function<bool()>> _customWaitFunctions;
  bool _loadInFlight = false;
};

}  // namespace VornCore
