/*
 * Runs the application's start-up and passes its life events on to the game's hooks. awake sets
 * the frame rate, debug timer and tweens, but only for the copy that holds the singleton slot;
 * start then calls the language, config, game data and database hooks in that order. While
 * enabled, it logs each scene load and dispatches it as an event. A low-memory notice releases
 * unused cached assets.
 */
#include "framework/app/ApplicationInitializer.h"

#include <string>
#include <vector>

#include "engine/scene/SceneRuntime.h"
#include "engine/scene/UnusedAssets.h"
#include "engine/services/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenEngine.h"
#include "framework/app/DebugTimer.h"
#include "framework/events/Dispatcher.h"

using engine::Log;
using engine::Time;

void ApplicationInitializer::awake() {
  // A later copy has lost its component: it sets nothing up.
  if (!claimInstance()) return;
  Time::setTargetFrameRate(60);
  DebugTimer::initialize();
  setUpTweens();
  // Once per run, after the first scene's creation and enable steps.
  engine::SceneRuntime& runtime = gameObject().runtime();
  // onLowMemory is static, so this connection holds no pointer to the component and does not
  // depend on its lifetime.
  runtime.addAfterFirstSceneLoadHook([&runtime] { runtime.lowMemory().connect(&ApplicationInitializer::onLowMemory); });
}

void ApplicationInitializer::setUpTweens() {
  engine::TweenEngine* tweens = engine::TweenEngine::current();
  if (!tweens) return;
  tweens->init(/*recycle=*/false, /*safeMode=*/true);
  tweens->setCapacity(500, 250);
}

void ApplicationInitializer::onLowMemory() {
  Log::info("[ApplicationInitializer::OnLowMemory]");
  // Nothing here is garbage-collected: freeing the cached assets nobody uses is the whole release.
  engine::UnusedAssets* unused = engine::UnusedAssets::bound();
  if (!unused) return;
  std::vector<std::string> freed = unused->release();
  std::string line = "[ApplicationInitializer::OnLowMemory] Freed " + std::to_string(freed.size()) + " unused assets";
  // Two assets a and b give "Freed 2 unused assets: a, b"; with none, the line ends after
  // "assets".
  for (std::size_t i = 0; i < freed.size(); ++i) line += (i == 0 ? ": " : ", ") + freed[i];
  Log::info(line);
}

void ApplicationInitializer::onEnable() {
  // The lambda captures this, so the token is kept for onDisable; a connection left behind could
  // call a component that is gone.
  _sceneLoadedToken = gameObject().runtime().sceneLoaded().connect(
      [this](engine::Scene& scene, engine::LoadSceneMode mode) { onSceneLoaded(scene, mode); });
}

void ApplicationInitializer::onDisable() { gameObject().runtime().sceneLoaded().disconnect(_sceneLoadedToken); }

void ApplicationInitializer::onSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode) {
  Log::info("Loaded scene: " + scene.name() + " mode: " + (mode == engine::LoadSceneMode::Single ? "Single" : "Additive"));
  Vorn::Event<engine::Scene*> loaded(SceneLoaded, &scene);
  if (Vorn::Dispatcher* dispatcher = Vorn::Dispatcher::instance()) dispatcher->dispatch(this, loaded, false);
}

void ApplicationInitializer::start() { applicationDidStart(); }

void ApplicationInitializer::applicationDidStart() {
  Log::info("[ApplicationInitializer::applicationDidStart]");
  Time::setVSyncCount(0);
  Time::setTargetFrameRate(60);
  setLanguage();
  setConfigData();
  updateGameData();
  setDatabaseOperations();
}

void ApplicationInitializer::onApplicationFocus(bool focused) {
  if (!focused) return;
  Log::info("[ApplicationInitializer::OnApplicationFocus]");
  updateGameData();
}

void ApplicationInitializer::onApplicationPause(bool paused) {
  Log::info(std::string("[ApplicationInitializer::OnApplicationPause] pause: ") + (paused ? "True" : "False"));
}

void ApplicationInitializer::onApplicationQuit() { setDatabaseOperations(); }

// The argument is true when the game is shown, despite the method's name: true sets scale 1,
// whatever it was before, and false sets 0, which stops scaled time.
void ApplicationInitializer::onHideGame(bool isGameShown) { Time::setTimeScale(isGameShown ? 1.f : 0.f); }
