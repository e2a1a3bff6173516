#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Scene.h"
#include "framework/events/EventKey.h"
#include "framework/app/SingletonDontDestroy.h"

// Start-up of the application: frame rate, debug timer, tweens, the scene-loaded log and event,
// the low-memory notice, and the game's hooks around the application's life.
class ApplicationInitializer : public Vorn::SingletonDontDestroy<ApplicationInitializer> {
 public:
  // Raised on every scene load, with the initializer itself as sender.
  static constexpr Vorn::EventKey<engine::Scene*> SceneLoaded{"SceneLoaded"};

  // For a platform notice that the game view is hidden or shown again.
  void onHideGame(bool isGameShown);

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void start() override;
  void onApplicationFocus(bool focused) override;
  void onApplicationPause(bool paused) override;
  void onApplicationQuit() override;

  // The game's hooks; empty here.
  virtual void setLanguage() {}
  virtual void setConfigData() {}
  virtual void updateGameData() {}
  virtual void setDatabaseOperations() {}

 private:
  void applicationDidStart();
  void onSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode);
  // Recycling off, safe mode, capacity 500 tweens and 250 sequences, once the tween engine exists.
  static void setUpTweens();
  static void onLowMemory();

  engine::Signal<engine::Scene&, engine::LoadSceneMode>::Token _sceneLoadedToken = 0;
};
