#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/platform/Window.h"
#include "game/app/GameApp.h"
#include "tests/support/TempFolder.h"

namespace test {

// The real game, headless, with its own data folder: every gameplay test drives one of these.
class HeadlessGame {
 public:
  // prepareData runs on the fresh data folder before the game starts (a save, settings); window
  // is the size of the headless window.
  explicit HeadlessGame(std::string scene = "Start", std::string inputScript = {},
                        const std::function<void(const TempFolder&)>& prepareData = {},
                        engine::ScreenSize window = engine::Window::kReferenceSize) {
    if (prepareData) prepareData(_data);
    digfall::AppOptions run = options(std::move(scene), std::move(inputScript), _data);
    run.width = window.width;
    run.height = window.height;
    _app = std::make_unique<digfall::GameApp>(run);
    _started = _app->start();
  }

  // The options of a headless run on the game's content with the given data folder, for tests
  // that run the game the way the program does (GameApp::run).
  static digfall::AppOptions options(std::string scene, std::string inputScript, const TempFolder& data) {
    digfall::AppOptions options;
    options.appName = "digfall";
    options.headless = true;
    options.scene = std::move(scene);
    options.inputScript = std::move(inputScript);
    options.dataDir = data.path().string();
    options.contentDir = DIGFALL_CONTENT_DIR;
    return options;
  }

  bool started() const { return _started; }
  // Runs n frames of 1/60 s.
  void runFrames(int n) {
    for (int i = 0; i < n; ++i) _app->step();
  }
  digfall::GameApp& app() { return *_app; }
  engine::SceneRuntime& runtime() { return _app->runtime(); }
  const TempFolder& dataFolder() const { return _data; }

 private:
  TempFolder _data;
  std::unique_ptr<digfall::GameApp> _app;
  bool _started = false;
};

}  // namespace test
