// One software-rendered 1080 x 1920 frame of the game's own screens, drawn headless as a
// screenshot would draw it (the frame loop is not part of the figure).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/services/Log.h"
#include "framework/scenes/LoadingScreen.h"
#include "game/app/GameApp.h"

namespace {

// The game in a throw-away data folder, run until the main menu stands.
struct Game {
  std::filesystem::path data;
  std::unique_ptr<digfall::GameApp> app;

  Game() {
    char folder[] = "/tmp/digfall-bench-XXXXXX";
    data = mkdtemp(folder);
    digfall::AppOptions options;
    options.headless = true;
    options.dataDir = data.string();
    options.contentDir = DIGFALL_CONTENT_DIR;
    options.logLevel = engine::LogLevel::Error;
    app = std::make_unique<digfall::GameApp>(options);
    if (!app->start()) return;
    for (int i = 0; i < 180; ++i) app->step();
  }
  ~Game() {
    app.reset();
    std::filesystem::remove_all(data);
  }

  void drawFrames(benchmark::State& state) {
    engine::Renderer* renderer = app->renderer();
    if (!renderer) {
      state.SkipWithError("no headless renderer");
      return;
    }
    for (auto _ : state) {
      renderer->requestFrame();
      renderer->render();
    }
  }
};

void MainMenu(benchmark::State& state) {
  Game game;
  game.drawFrames(state);
}

void LoadingScreen(benchmark::State& state) {
  Game game;
  auto screens = game.app->runtime().findObjectsOfType<VornCore::LoadingScreens::LoadingScreen>(true);
  if (screens.empty()) {
    state.SkipWithError("no loading screen in the start scene");
    return;
  }
  screens.front()->SetActive(true);
  screens.front()->setProgress(0.4f);
  for (int i = 0; i < 60; ++i) game.app->step();  // past its fade-in
  game.drawFrames(state);
}

BENCHMARK(MainMenu)->Name("SoftwareFrame/MainMenu")->Unit(benchmark::kMillisecond);
BENCHMARK(LoadingScreen)->Name("SoftwareFrame/LoadingScreen")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
