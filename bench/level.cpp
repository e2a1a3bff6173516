// A level in the real game, headless. FirstLoad: the first level built in the process, from the
// main menu's Play button to "LEVEL_LOADED" (cold: content, pictures and templates read for the
// first time; it is the first benchmark here, and only a process's first run of it is cold).
// Load: "Game Scene" loaded again until "LEVEL_LOADED" (the scene's objects, the game manager's
// start, the level and its parts built: warm). Busiest part: the
// level part of the content with the most balls, every ball out and a drill digging; one whole
// frame without drawing, then the same frame's drawing alone.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/input/InputEvent.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/serial/FieldAccess.h"
#include "engine/services/Log.h"
#include "framework/extensions/VornExtensions.h"
#include "game/app/GameApp.h"
#include "game/balls/BallManager.h"
#include "game/data/LevelSO.h"
#include "game/events/Events.h"
#include "tests/support/SavedProgress.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr const char* kGameScene = "Game Scene";

// Counts "LEVEL_LOADED" from the start scene, which outlives every game scene.
class LoadWatch : public engine::Component {
 public:
  void listen() { Vorn::VornExtensions::addListener(this, Events::LEVEL_LOADED, &LoadWatch::onLoaded); }
  int loads = 0;

 private:
  void onLoaded(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) { ++loads; }
};

// The part template with the most balls in its generators (then the most gates and obstacles).
std::string busiestPart() {
  std::string best;
  long bestScore = -1;
  for (const auto& entry : std::filesystem::directory_iterator(DIGFALL_CONTENT_DIR "/templates/levels")) {
    std::ifstream in(entry.path());
    nlohmann::json part = nlohmann::json::parse(in, nullptr, false);
    if (part.is_discarded() || entry.path().filename().string().find("_Floor") == std::string::npos) continue;
    long balls = 0, pieces = 0;
    auto walk = [&](auto&& self, const nlohmann::json& node) -> void {
      std::string from = node.value("template", "");
      if (from == "templates/BallGenerator.json") {
        long count = 20;
        for (const auto& c : node.value("components", nlohmann::json::array()))
          if (c.contains("fields") && c["fields"].contains("_ballCount")) count = c["fields"]["_ballCount"].get<long>();
        balls += count;
      } else if (!from.empty() && from != "templates/LevelPart.json") {
        ++pieces;
      }
      for (const auto& child : node.value("children", nlohmann::json::array())) self(self, child);
    };
    for (const auto& object : part.value("objects", nlohmann::json::array())) walk(walk, object);
    long score = balls * 100 + pieces;
    if (score > bestScore) {
      bestScore = score;
      best = "templates/levels/" + entry.path().filename().string();
    }
  }
  return best;
}

// The numbered level with the most parts ("LevelNN.json"), 1 when none has more than one.
int levelWithMostParts() {
  int best = 1;
  std::size_t mostParts = 1;
  for (const auto& entry : std::filesystem::directory_iterator(DIGFALL_CONTENT_DIR "/data/levels")) {
    std::string name = entry.path().stem().string();
    if (name.rfind("Level", 0) != 0 || name.size() <= 5) continue;
    std::ifstream in(entry.path());
    nlohmann::json level = nlohmann::json::parse(in, nullptr, false);
    if (level.is_discarded()) continue;
    std::size_t parts =
        level.value("fields", nlohmann::json::object()).value("levelDatas", nlohmann::json::array()).size();
    if (parts > mostParts) {
      mostParts = parts;
      best = std::atoi(name.c_str() + 5);
    }
  }
  return best;
}

// The game in a throw-away data folder with the level saved as the progress, played up to it by
// the main menu's Play button. partTemplate replaces level 1's parts with that one part, with a
// drill and a door that neither breaks nor fails the level while the frames are measured.
struct Game {
  test::TempFolder data, files;
  std::unique_ptr<digfall::GameApp> app;
  engine::Ref<LoadWatch> watch;

  // play presses Play at frame 150; without it the game waits in the main menu.
  explicit Game(int level, const std::string& partTemplate = {}, bool play = true) {
    if (!test::writeProgress(data, level, 2)) return;
    std::filesystem::path script = files.write("play.txt", play ? "150 down 0.5 0.656\n153 up 0.5 0.656\n" : "");
    digfall::AppOptions options;
    options.headless = true;
    options.dataDir = data.path().string();
    options.contentDir = DIGFALL_CONTENT_DIR;
    options.inputScript = script.string();
    options.logLevel = engine::LogLevel::Error;
    app = std::make_unique<digfall::GameApp>(options);
    if (!app->start()) {
      app.reset();
      return;
    }
    if (!partTemplate.empty()) {
      nlohmann::json record = {{"doorHealth", 1000000},
                               {"minimumNumberOfBallsFactor", 1},
                               {"levelPartPrefab", partTemplate},
                               {"itemsSO", {"data/items/Drill.json"}}};
      auto levelOne = app->assets().load<VornCore::LevelSO>("data/levels/Level01.json");
      if (levelOne) engine::setField(*levelOne, "levelDatas", nlohmann::json::array({record}), &app->assets());
    }
    watch = app->runtime().createObject("LoadWatch")->addComponent<LoadWatch>();
    watch->listen();
    for (int i = 0; i < (play ? 1200 : 150) && watch->loads == 0; ++i) app->step();
  }
  bool ready() const { return app && watch && watch->loads > 0; }

  // A player's drag from the drill on its platform straight up, held past the minimum hold, released.
  void digUp() {
    float w = float(engine::Screen::width()), h = float(engine::Screen::height());
    app->input().queue(engine::InputEvent::mouseDown({0.5f * w, 0.7f * h}));
    app->step();
    for (int i = 1; i <= 30; ++i) {
      app->input().queue(engine::InputEvent::mouseMove({0.5f * w, (0.7f - 0.42f * float(i) / 30.f) * h}));
      app->step();
    }
    for (int i = 0; i < 45; ++i) app->step();
    app->input().queue(engine::InputEvent::mouseUp({0.5f * w, 0.28f * h}));
    app->step();
  }
};

void FirstLoad(benchmark::State& state) {
  Game game(1, {}, false);
  if (!game.app || !game.watch) {
    state.SkipWithError("the game did not start");
    return;
  }
  float w = float(engine::Screen::width()), h = float(engine::Screen::height());
  for (auto _ : state) {
    game.app->input().queue(engine::InputEvent::mouseDown({0.5f * w, 0.656f * h}));
    for (int i = 0; i < 3; ++i) game.app->step();
    game.app->input().queue(engine::InputEvent::mouseUp({0.5f * w, 0.656f * h}));
    for (int i = 0; i < 1200 && game.watch->loads == 0; ++i) game.app->step();
  }
  if (game.watch->loads == 0) state.SkipWithError("Play did not load the level");
}

void LevelLoad(benchmark::State& state) {
  Game game(int(state.range(0)));
  if (!game.ready()) {
    state.SkipWithError("the game did not reach its level");
    return;
  }
  engine::SceneRuntime& runtime = game.app->runtime();
  for (auto _ : state) {
    state.PauseTiming();
    auto unload = runtime.unloadSceneAsync(runtime.findScene(kGameScene));
    while (unload && !unload->isDone()) game.app->step();
    int loads = game.watch->loads;
    state.ResumeTiming();
    runtime.setActiveScene(runtime.loadScene(kGameScene, engine::LoadSceneMode::Additive));
    while (game.watch->loads == loads) game.app->step();
  }
}

// Every ball out and the drill just released: the frames are measured while it digs its way up
// (at 10 units a second it is still in the ground after this many frames).
constexpr int kDiggingFrames = 60;

std::unique_ptr<Game> busyGame(benchmark::State& state) {
  static const std::string part = busiestPart();
  auto game = std::make_unique<Game>(1, part);
  if (!game->ready()) {
    state.SkipWithError("the busiest part did not load");
    return nullptr;
  }
  for (int i = 0; i < 120; ++i) game->app->step();  // every generator has spawned its balls
  game->digUp();
  state.SetLabel(part);
  if (VornCore::BallManager* balls = VornCore::BallManager::instance())
    state.counters["balls"] = balls->currentBallCount();
  return game;
}

void BusiestPartFrame(benchmark::State& state) {
  std::unique_ptr<Game> game = busyGame(state);
  if (!game) return;
  for (auto _ : state) game->app->step();
}

void BusiestPartDrawing(benchmark::State& state) {
  std::unique_ptr<Game> game = busyGame(state);
  if (!game) return;
  engine::Renderer* renderer = game->app->renderer();
  if (!renderer) {
    state.SkipWithError("no headless renderer");
    return;
  }
  game->app->step();
  for (auto _ : state) {
    renderer->requestFrame();
    renderer->render();
  }
}

BENCHMARK(FirstLoad)->Name("Level/FirstLoad")->Unit(benchmark::kMillisecond)->Iterations(1);
// Level 1 (one part) and the level with the most parts.
BENCHMARK(LevelLoad)
    ->Name("Level/Load")
    ->Arg(1)
    ->Arg(levelWithMostParts())
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK(BusiestPartFrame)
    ->Name("Level/BusiestPartFrame")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kDiggingFrames)
    ->Repetitions(5);
BENCHMARK(BusiestPartDrawing)->Name("Level/BusiestPartDrawing")->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

BENCHMARK_MAIN();
