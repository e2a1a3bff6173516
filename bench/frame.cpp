// One software-rendered 1080 x 1920 frame of the game's own screens, drawn headless as a
// screenshot would draw it (the frame loop is not part of the figure). The level frames are real
// ones: a level script from tests/data/levels played from its saved progress up to a frame, then
// that state drawn again and again.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/services/Log.h"
#include "framework/scenes/LoadingScreen.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/SavedProgress.h"
#include "tests/support/ScriptProgress.h"

namespace {

// The progress a script's header asks for.
void prepareProgress(const std::string& script, const test::TempFolder& data) {
  std::ifstream in(script);
  std::stringstream text;
  text << in.rdbuf();
  const test::ScriptProgress progress = test::scriptProgress(text.str());
  test::writeProgress(data, progress.level, progress.tutorialIndex);
}

// The game headless in a throw-away data folder, run frames frames (with the script's input).
struct Game {
  std::unique_ptr<test::HeadlessGame> game;

  explicit Game(int frames, const std::string& script = {}) {
    engine::Log::setLevel(engine::LogLevel::Error);
    game = std::make_unique<test::HeadlessGame>("Start", script, [&](const test::TempFolder& data) {
      if (!script.empty()) prepareProgress(script, data);
    });
    if (game->started()) game->runFrames(frames);
  }

  void drawFrames(benchmark::State& state) {
    engine::Renderer* renderer = game->app().renderer();
    if (!game->started() || !renderer) {
      state.SkipWithError("no headless game");
      return;
    }
    for (auto _ : state) {
      renderer->requestFrame();
      renderer->render();
    }
  }
};

void MainMenu(benchmark::State& state) {
  Game game(180);
  game.drawFrames(state);
}

void LoadingScreen(benchmark::State& state) {
  Game game(180);
  auto screens = game.game->runtime().findObjectsOfType<VornCore::LoadingScreens::LoadingScreen>(true);
  if (screens.empty()) {
    state.SkipWithError("no loading screen in the start scene");
    return;
  }
  screens.front()->SetActive(true);
  screens.front()->setProgress(0.4f);
  game.game->runFrames(60);  // past its fade-in
  game.drawFrames(state);
}

// A level script played up to frame, then that frame drawn.
void ScriptFrame(benchmark::State& state, const char* script, int frame) {
  Game game(frame, std::string(DIGFALL_TEST_DATA_DIR "/levels/") + script);
  game.drawFrames(state);
}

BENCHMARK(MainMenu)->Name("SoftwareFrame/MainMenu")->Unit(benchmark::kMillisecond);
BENCHMARK(LoadingScreen)->Name("SoftwareFrame/LoadingScreen")->Unit(benchmark::kMillisecond);
// The level's first second, its start overlay still fading.
BENCHMARK_CAPTURE(ScriptFrame, LevelStart, "Level01.txt", 300)->Name("SoftwareFrame/Level01/Start")->Unit(benchmark::kMillisecond);
// In play: a tunnel dug, balls resting in their pockets.
BENCHMARK_CAPTURE(ScriptFrame, InPlay, "Level05.txt", 900)->Name("SoftwareFrame/Level05/InPlay")->Unit(benchmark::kMillisecond);
// The busiest frame of the scripts: a stream of balls through a gate, splashes at the door.
BENCHMARK_CAPTURE(ScriptFrame, Busiest, "Level20.txt", 660)->Name("SoftwareFrame/Level20/Busiest")->Unit(benchmark::kMillisecond);
// Level 5's prompts over its first frames: the new tool, then the clip that shows it.
BENCHMARK_CAPTURE(ScriptFrame, NewTool, "Level05.txt", 390)->Name("SoftwareFrame/Level05/NewToolPopup")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScriptFrame, Clip, "Level05.txt", 600)->Name("SoftwareFrame/Level05/TutorialClip")->Unit(benchmark::kMillisecond);
// The level-end popups: opening, and standing.
BENCHMARK_CAPTURE(ScriptFrame, Opening, "Level05.txt", 1170)->Name("SoftwareFrame/Level05/CompletePopupOpening")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScriptFrame, LevelComplete, "Level05.txt", 1500)->Name("SoftwareFrame/Level05/CompletePopup")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScriptFrame, LevelFailed, "Level02_NotEnoughBall.txt", 1200)->Name("SoftwareFrame/Level02/FailPopup")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
