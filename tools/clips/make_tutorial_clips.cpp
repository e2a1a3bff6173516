// Records the tools' tutorial clips (content/video/<Tool>.webm) from the game itself: for each
// tool it starts the game headless, goes to the game scene, swaps in a one-part level that
// offers only that tool, replays the tool's input script (scripts/<Tool>.txt, frames counted
// from the swap) and encodes every fourth frame the software renderer draws.
//
//   build/tools/make_tutorial_clips [--content DIR] [--out DIR] [Tool ...]
//
// Without tool names it records all six. Run from anywhere; the defaults are this checkout's.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputScript.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/helpers/AppConstants.h"
#include "framework/scenes/SceneManager.h"
#include "game/app/GameApp.h"
#include "game/balls/BallManager.h"
#include "game/data/ItemSO.h"
#include "game/data/LevelSO.h"
#include "game/level/GameManager.h"
#include "game/ui/GameMenuCanvasUI.h"
#include "game/ui/MenuSceneLoad.h"
#include "tools/clips/ClipEncoder.h"

namespace {

namespace fs = std::filesystem;

// The game steps 60 frames a second; the clip keeps one in four.
constexpr int kGameFramesPerClipFrame = 4;
// After the game scene appears: its loading screen fades out and the level's balls settle.
constexpr int kSettleFrames = 240;
// The clip runs on this long after the script's last touch.
constexpr int kTailFrames = 210;

struct ClipPlan {
  const char* name;
  const char* item;
  const char* part;
  int doorHealth;
};

// The balls wait in a pocket high up for the drills, which dig to it from the platform (two, at
// the ends of the double drill's forks); lower down for the thrown tools, whose blast opens it
// towards the door. The door holds out, and the game canvas is switched off for the clip, so a
// level that fails as its last ball lands opens no popup on screen.
const ClipPlan kPlans[] = {
    {"Drill", "data/items/Drill.json", "templates/clips/ClipPocketHigh.json", 40},
    {"DoubleDrill", "data/items/DoubleDrill.json", "templates/clips/ClipPocketsTwin.json", 40},
    {"PogoDrill", "data/items/PogoDrill.json", "templates/clips/ClipPocketHigh.json", 40},
    {"Bomb", "data/items/Bomb.json", "templates/clips/ClipPocketLow.json", 40},
    {"Grenade", "data/items/Grenade.json", "templates/clips/ClipPocketLow.json", 40},
    {"DirectionalDrill", "data/items/DirectionalDrill.json", "templates/clips/ClipPocketMid.json", 40},
};

int fail(const std::string& what) {
  std::fprintf(stderr, "make_tutorial_clips: %s\n", what.c_str());
  return 1;
}

// A fresh data folder per clip, so no earlier run's save changes what the game shows.
struct ScratchFolder {
  fs::path path = fs::temp_directory_path() / ("digfall-clips-" + std::to_string(::getpid()));
  ScratchFolder() {
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
};

bool inScene(digfall::GameApp& app, std::string_view name) {
  engine::Scene* scene = app.runtime().activeScene();
  return scene && scene->name() == name;
}

// Steps until `done` holds, at most `limit` frames; false when it never did.
template <class Done>
bool stepUntil(digfall::GameApp& app, int limit, Done done) {
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    if (!app.step()) return false;
  }
  return done();
}

std::string record(const ClipPlan& plan, const fs::path& contentDir, const fs::path& scriptDir, const fs::path& out) {
  std::string error;
  std::optional<engine::InputScript> script = engine::InputScript::load(scriptDir / (std::string(plan.name) + ".txt"), error);
  if (!script) return error;
  const int length = (script->actions().empty() ? 0 : script->actions().back().frame) + kTailFrames;

  ScratchFolder data;
  digfall::AppOptions options;
  options.appName = "digfall";
  options.headless = true;
  options.dataDir = data.path.string();
  options.contentDir = contentDir.string();
  options.logLevel = engine::LogLevel::Warning;
  digfall::GameApp app(options);
  if (!app.start()) return "the game did not start";

  auto settled = [] {
    VornCore::SceneManager* scenes = VornCore::SceneManager::instance();
    return scenes && !scenes->isLoading();
  };
  if (!stepUntil(app, 600, [&] { return inScene(app, Scenes::MainScene) && settled(); }))
    return "the main menu never opened";
  VornCore::loadMenuScene(Scenes::GameScene);
  if (!stepUntil(app, 600, [&] { return inScene(app, Scenes::GameScene) && GameManager::instance(); }))
    return "the game scene never opened";

  // The one-part level of this tool, in place of the level the progress chose.
  engine::AssetStore& assets = app.assets();
  VornCore::LevelSO level;
  level.levelPrefab = assets.load<engine::Template>("templates/levels/Level.json");
  VornCore::LevelPartData part;
  part.doorHealth = plan.doorHealth;
  part.levelPartPrefab = assets.load<engine::Template>(plan.part);
  engine::Ref<VornCore::ItemSO> item = assets.load<VornCore::ItemSO>(plan.item);
  if (!level.levelPrefab || !part.levelPartPrefab || !item) return "the clip level's content is missing";
  part.itemsSO = {item, item};
  level.levelDatas = {part};
  if (VornCore::BallManager* balls = VornCore::BallManager::instance()) balls->destroyAllBalls();
  if (!GameManager::instance()->loadLevel(&level)) return "the clip level did not load";
  // The clip shows the tool at work, not this run's HUD (its level title and coins): the whole
  // game canvas goes, with the menu and its popups.
  if (auto* menu = app.runtime().findObjectOfType<VornCore::GameMenuCanvasUI>()) menu->gameObject().setActive(false);
  for (int i = 0; i < kSettleFrames; ++i)
    if (!app.step()) return "the game stopped";

  engine::Renderer* renderer = app.renderer();
  if (!renderer) return "no renderer";
  const engine::ScreenSize size = engine::Screen::size();
  clips::ClipSettings settings;
  settings.framesPerSecond = 60 / kGameFramesPerClipFrame;
  std::unique_ptr<clips::ClipEncoder> encoder = clips::ClipEncoder::open(out, settings, size.width, size.height, &error);
  if (!encoder) return error;
  const engine::Vector2 screen{float(size.width), float(size.height)};
  for (int frame = 0; frame < length; ++frame) {
    app.input().queue(script->eventsFor(frame, screen));
    const bool kept = frame % kGameFramesPerClipFrame == 0;
    if (kept) renderer->requestFrame();
    if (!app.step()) return "the game stopped";
    if (kept && !encoder->add(renderer->readPixels())) return encoder->error();
  }
  if (!encoder->finish()) return encoder->error();
  app.quit();
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path source = fs::path(DIGFALL_SOURCE_DIR);
  fs::path contentDir = source / "content";
  fs::path outDir = contentDir / "video";
  std::vector<std::string> only;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if ((arg == "--content" || arg == "--out") && i + 1 < argc) {
      (arg == "--content" ? contentDir : outDir) = argv[++i];
    } else if (arg.starts_with("--")) {
      return fail("unknown option " + std::string(arg));
    } else {
      only.emplace_back(arg);
    }
  }
  fs::create_directories(outDir);
  int recorded = 0;
  for (const ClipPlan& plan : kPlans) {
    if (!only.empty() && std::find(only.begin(), only.end(), plan.name) == only.end()) continue;
    const fs::path out = outDir / (std::string(plan.name) + ".webm");
    if (std::string why = record(plan, contentDir, source / "tools" / "clips" / "scripts", out); !why.empty())
      return fail(std::string(plan.name) + ": " + why);
    std::printf("%s: %ju bytes\n", out.string().c_str(), std::uintmax_t(fs::file_size(out)));
    ++recorded;
  }
  if (recorded == 0) return fail("no tool of that name");
  return 0;
}
