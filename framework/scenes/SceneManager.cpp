/*
 * Runs one scene switch at a time, split between plain calls and one endless routine. LoadScene
 * records the request and brings the screen in; the end of the fade, then of the delay, leads to
 * startOperations, which fills _sceneOperations. C_Progress sees that the list is no longer empty,
 * feeds the mean to the screen and, at 1, waits and calls OnSceneLoaded. _loadInFlight stays set
 * from LoadScene to OnSceneLoaded, so no second request can overwrite the pending name, screen,
 * callback or wait conditions.
 */
#include "framework/scenes/SceneManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/routine/Wait.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/serial/Archive.h"
#include "engine/services/Log.h"

using engine::Log;

namespace VornCore {

namespace {
bool blank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}
}  // namespace

void SceneManager::awake() {
  if (!claimInstance()) return;
  for (auto& screen : _loadingScreens)
    if (LoadingScreen* s = screen.get()) s->gameObject().setActive(false);
}

void SceneManager::start() {
  // The routine idles until _sceneOperations has entries, so it can start before the first load is
  // asked for.
  startRoutine(C_Progress());
  LoadScene(_initialSceneName, Enums::LoadingScreenType::Main, TransitionType::None, _initialDelay, nullptr);
}

void SceneManager::LoadScene(std::string_view sceneName, Enums::LoadingScreenType loadingScreenType,
                             TransitionType transitionType, float delay,
                             std::function<void(const std::string&)> onSceneLoaded) {
  // A second switch would unload the scene the first is still loading.
  if (_loadInFlight) {
    Log::warning("[SceneManager::LoadScene] a load is in flight; '" + std::string(sceneName) + "' is not loaded");
    return;
  }
  _loadInFlight = true;
  _pendingScene = std::string(sceneName);
  // Conditions belong to one load, so a caller adds them after LoadScene; those added before it
  // are dropped here.
  _customWaitFunctions.clear();
  _onSceneLoaded = std::move(onSceneLoaded);
  if (LoadingScreen* previous = _currentLoadingScreen.get()) previous->gameObject().setActive(false);
  _currentLoadingScreen = GetLoadingScreen(loadingScreenType);
  // The bar comes in hidden and shows once the operations start: shown during the fade and hidden
  // for the delay after it, it blinked out between two percentages.
  if (LoadingScreen* screen = _currentLoadingScreen.get()) screen->setEnableProgress(false);
  if (!_currentLoadingScreen)
    Log::warning("[SceneManager::LoadScene] no loading screen of type " + std::to_string(int(loadingScreenType)) +
                 "; '" + _pendingScene + "' loads without one");
  _transitionTweener.kill();
  _transitionTweener = ToggleLoadingScreen(_currentLoadingScreen.get(), transitionType, true);
  // No tween runs with None, without a screen or without a canvas group; the next step is then
  // called directly, as no completion would ever come.
  if (_transitionTweener.isActive()) {
    _transitionTweener.onComplete([self = engine::Ref<SceneManager>(this), delay] {
      if (SceneManager* m = self.get()) m->onTransitionCompleted(delay);
    });
  } else {
    onTransitionCompleted(delay);
  }
}

void SceneManager::onTransitionCompleted(float delay) {
  if (delay > 0.f) {
    _delayCall = engine::Tween::delayedCall(delay, [this] { startOperations(); }, true).setTarget(*this);
  } else {
    startOperations();
  }
}

void SceneManager::startOperations() {
  if (LoadingScreen* screen = _currentLoadingScreen.get()) screen->setEnableProgress(true);
  engine::SceneRuntime& runtime = gameObject().runtime();
  // On the first load _currentScene is still empty, so there is nothing to unload and the load is
  // the only operation.
  if (!blank(_currentScene)) {
    auto unload = runtime.unloadSceneAsync(runtime.findScene(_currentScene));
    if (!unload) Log::error("[SceneManager::LoadScene] the unload of '" + _currentScene + "' could not start");
    _sceneOperations.push_back(std::move(unload));
  }
  // Changed before the load finishes: the completion handler finds the scene by this name, and
  // CurrentScene() already reports it.
  _currentScene = _pendingScene;
  auto load = runtime.loadSceneAsync(_currentScene, engine::LoadSceneMode::Additive);
  if (load) {
    load->onCompleted([self = engine::Ref<SceneManager>(this)](engine::AsyncOperation&) {
      SceneManager* m = self.get();
      if (!m) return;
      engine::SceneRuntime& rt = m->gameObject().runtime();
      if (engine::Scene* scene = rt.findScene(m->_currentScene)) rt.setActiveScene(scene);
    });
  } else {
    Log::error("[SceneManager::LoadScene] the load of '" + _currentScene + "' could not start");
  }
  // Pushed even when null: the entry counts as 1, so the mean can still reach 1 and the switch
  // ends instead of staying in flight.
  _sceneOperations.push_back(std::move(load));
}

float SceneManager::operationsProgress() const {
  float sum = 0.f;
  for (const auto& op : _sceneOperations) sum += op ? op->progress() : 1.f;
  // An unload at 1 and a load at 0.5 give 0.75. The division needs a non-empty list, which
  // C_Progress checks first.
  return std::clamp(sum / float(_sceneOperations.size()), 0.f, 1.f);
}

engine::Routine SceneManager::C_Progress() {
  while (true) {
    if (!_sceneOperations.empty()) {
      float progress = operationsProgress();
      if (LoadingScreen* screen = _currentLoadingScreen.get()) screen->setProgress(progress);
      if (progress >= 1.f) {
        // Cleared before OnSceneLoaded, whose callback may start the next load and push new
        // operations at once; clearing afterwards would drop those.
        _sceneOperations.clear();
        co_await engine::waitSeconds(_finishWait);
        // Conditions added while waiting count too, so walk by index.
        for (std::size_t i = 0; i < _customWaitFunctions.size(); ++i) {
          // A copy, because a condition added during the wait can reallocate the vector.
          auto condition = _customWaitFunctions[i];
          co_await engine::waitUntil(std::move(condition));
        }
        OnSceneLoaded();
      }
    }
    co_await engine::endOfFrame();
  }
}

void SceneManager::OnSceneLoaded() {
  // The screen leaves at once however it came in: fading out, its title and bar showed faintly
  // over the new scene's first frames.
  ToggleLoadingScreen(_currentLoadingScreen.get(), TransitionType::None, false);
  _currentLoadingScreen.reset();
  // Lowered before the callback runs, so the callback can itself call LoadScene.
  _loadInFlight = false;
  if (auto callback = std::move(_onSceneLoaded)) {
    // A moved-from std::function has an unspecified value, so it is emptied explicitly, and before
    // the call, so that a callback stored by a nested LoadScene survives.
    _onSceneLoaded = nullptr;
    callback(_currentScene);
  }
}

void SceneManager::AddCustomWaitFunction(std::function<bool()> customFunc) {
  _customWaitFunctions.push_back(std::move(customFunc));
}

SceneManager::LoadingScreen* SceneManager::GetLoadingScreen(Enums::LoadingScreenType type) const {
  for (const auto& ref : _loadingScreens)
    if (LoadingScreen* screen = ref.get(); screen && screen->Type() == type && !screen->EnableSeasonTheme())
      return screen;
  return nullptr;
}

engine::Tween SceneManager::ToggleLoadingScreen(LoadingScreen* screen, TransitionType transitionType, bool toggle) {
  switch (transitionType) {
    case TransitionType::Fading:
      if (!screen) return {};
      return toggle ? screen->FadeIn() : screen->FadeOut();
    case TransitionType::None:
      if (screen) screen->SetActive(toggle);
      return {};
  }
  // Reached only by a value cast from outside the enum, such as 2.
  throw std::out_of_range("transitionType");
}

void SceneManager::serialize(engine::Archive& ar) {
  ar("_loadingScreens", _loadingScreens);
  ar("_finishWait", _finishWait);
  ar("_initialDelay", _initialDelay);
  ar("_initialSceneName", _initialSceneName);
}

}  // namespace VornCore
