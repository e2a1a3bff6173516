// A level in the real game, headless. FirstLoad: the first level built in the process, from the
// main menu's Play button to "LEVEL_LOADED" (cold: content, pictures and templates read for the
// first time; it is the first benchmark here, and only a process's first run of it is cold).
// Load: "Game Scene" loaded again until "LEVEL_LOADED" (the scene's objects, the game manager's
// start, the level and its parts built: warm). Busiest part: a part alone as level 1, every ball
// out and a drill digging; one whole frame without drawing, then the same frame's drawing alone.
// The part is the busiest of those today's levels play, measured at the start of the run: each
// through the same frames, the one whose balls (then 2D bodies) peak highest.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/input/InputEvent.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/internal/Box2DWorld.h"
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

// The numbered levels ("LevelNN.json") by number, each with its parts' records.
std::map<int, nlohmann::json> numberedLevels() {
  std::map<int, nlohmann::json> levels;
  for (const auto& entry : std::filesystem::directory_iterator(DIGFALL_CONTENT_DIR "/data/levels")) {
    std::string name = entry.path().stem().string();
    if (name.rfind("Level", 0) != 0 || name.size() <= 5) continue;
    std::ifstream in(entry.path());
    nlohmann::json level = nlohmann::json::parse(in, nullptr, false);
    if (level.is_discarded()) continue;
    levels[std::atoi(name.c_str() + 5)] =
        level.value("fields", nlohmann::json::object()).value("levelDatas", nlohmann::json::array());
  }
  return levels;
}

// Every part the numbered levels play, once each, in level order.
std::vector<std::string> levelParts() {
  std::vector<std::string> parts;
  for (const auto& [number, records] : numberedLevels())
    for (const auto& record : records) {
      std::string part = record.value("levelPartPrefab", "");
      if (!part.empty() && std::find(parts.begin(), parts.end(), part) == parts.end()) parts.push_back(part);
    }
  return parts;
}

// The numbered level with the most parts, 1 when none has more than one.
int levelWithMostParts() {
  int best = 1;
  std::size_t mostParts = 1;
  for (const auto& [number, records] : numberedLevels())
    if (records.size() > mostParts) {
      mostParts = records.size();
      best = number;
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
    if (!partTemplate.empty()) usePart(partTemplate);
    watch = app->runtime().createObject("LoadWatch")->addComponent<LoadWatch>();
    watch->listen();
    for (int i = 0; i < (play ? 1200 : 150) && watch->loads == 0; ++i) app->step();
  }
  bool ready() const { return app && watch && watch->loads > 0; }

  // Level 1 from now on: that one part, with a drill and a door that neither breaks nor fails the level.
  void usePart(const std::string& partTemplate) {
    nlohmann::json record = {{"doorHealth", 1000000},
                             {"minimumNumberOfBallsFactor", 1},
                             {"levelPartPrefab", partTemplate},
                             {"itemsSO", {"data/items/Drill.json"}}};
    auto levelOne = app->assets().load<VornCore::LevelSO>("data/levels/Level01.json");
    if (levelOne) engine::setField(*levelOne, "levelDatas", nlohmann::json::array({record}), &app->assets());
  }
  void unloadLevel() {
    engine::SceneRuntime& runtime = app->runtime();
    auto unload = runtime.unloadSceneAsync(runtime.findScene(kGameScene));
    while (unload && !unload->isDone()) app->step();
  }
  // "Game Scene" loaded again, until "LEVEL_LOADED".
  void loadLevel() {
    engine::SceneRuntime& runtime = app->runtime();
    const int loads = watch->loads;
    runtime.setActiveScene(runtime.loadScene(kGameScene, engine::LoadSceneMode::Additive));
    while (watch->loads == loads) app->step();
  }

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
  for (auto _ : state) {
    state.PauseTiming();
    game.unloadLevel();
    state.ResumeTiming();
    game.loadLevel();
  }
}

// Every ball out and the drill just released: the frames are measured while it digs its way up
// (at 10 units a second it is still in the ground after this many frames).
constexpr int kSpawnFrames = 120;  // every generator has spawned its balls
constexpr int kDiggingFrames = 60;

void startDigging(Game& game) {
  for (int i = 0; i < kSpawnFrames; ++i) game.app->step();
  game.digUp();
}

// The most a part held over the measured frames: balls, and 2D bodies (balls, terrain edges,
// gates, obstacles, the door).
struct PartLoad {
  std::string part;
  int balls = 0;
  int bodies = 0;
};

// Each part today's levels play, as level 1 in one game, through the frames measured below; the
// busiest holds the most balls at its peak, then the most bodies.
PartLoad busiestPart() {
  const std::vector<std::string> parts = levelParts();
  PartLoad busiest;
  if (parts.empty()) return busiest;
  Game game(1, parts.front());
  if (!game.ready()) return busiest;
  for (const std::string& part : parts) {
    if (part != parts.front()) {
      game.unloadLevel();
      game.usePart(part);
      game.loadLevel();
    }
    startDigging(game);
    PartLoad load{part};
    for (int i = 0; i < kDiggingFrames; ++i) {
      game.app->step();
      if (VornCore::BallManager* balls = VornCore::BallManager::instance())
        load.balls = std::max(load.balls, balls->currentBallCount());
      if (engine::Physics2D* physics = engine::Physics2D::current())
        load.bodies = std::max(load.bodies, physics->world().world.GetBodyCount());
    }
    if (std::tie(load.balls, load.bodies) > std::tie(busiest.balls, busiest.bodies)) busiest = load;
  }
  return busiest;
}

std::unique_ptr<Game> busyGame(benchmark::State& state) {
  static const PartLoad busiest = busiestPart();
  auto game = std::make_unique<Game>(1, busiest.part);
  if (busiest.part.empty() || !game->ready()) {
    state.SkipWithError("the busiest part did not load");
    return nullptr;
  }
  startDigging(*game);
  state.SetLabel(busiest.part);
  state.counters["peak_balls"] = busiest.balls;
  state.counters["peak_bodies"] = busiest.bodies;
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
