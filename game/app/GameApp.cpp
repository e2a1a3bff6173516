#include "game/app/GameApp.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/EngineTypes.h"
#include "engine/audio/AudioBackendChoice.h"
#include "engine/core/Random.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Template.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/Log.h"
#include "engine/time/Time.h"
#include "framework/FrameworkTypes.h"
#include "framework/extensions/GizmosExtensions.h"
#include "game/GameTypes.h"
#include "game/services/VornAPI.h"
#include "framework/database/EncryptedDatabase.h"

namespace digfall {

namespace {

constexpr float kHeadlessFrame = 1.f / 60.f;
constexpr const char* kWindowIcon = "pictures/app_icon.png";

double secondsNow() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// A replay repeats only under its seed, so headless runs (tests, tools) share a fixed one.
std::uint32_t runSeed(const AppOptions& options) {
  if (options.seed) return *options.seed;
  if (options.headless) return engine::Random::kDefaultSeed;
  return std::uint32_t(std::chrono::system_clock::now().time_since_epoch().count());
}

engine::TypeRegistry& registerAll(engine::TypeRegistry& types) {
  engine::registerEngineTypes(types);
  Vorn::registerFrameworkTypes(types);
  registerGameTypes(types);
  return types;
}

// In the data folder: held by the running game, left behind (unlocked) by one that was killed.
constexpr const char* kLockFileName = "running.lock";

[[noreturn]] void cannotStart(const std::string& line) {
  engine::Log::error(line);
  throw CannotStart(line);
}

// The level applies before anything logs.
const AppOptions& withLogLevel(const AppOptions& options) {
  engine::Log::setLevel(options.logLevel);
  return options;
}

// A window nobody can see could not be closed either: such a run ends before it set anything up.
std::unique_ptr<engine::Window> openWindow(const AppOptions& options) {
  engine::WindowOptions windowOptions;
  windowOptions.headless = options.headless;
  windowOptions.headlessSize = {options.width, options.height};
  windowOptions.icon = std::filesystem::path(options.contentDir) / kWindowIcon;
  std::unique_ptr<engine::Window> window = engine::Window::open(windowOptions);
  if (!options.headless && !(window && window->onDisplay()))
    cannotStart("[GameApp] no display to open the window on; run with --headless to play without one");
  return window;
}

// Two games on one folder would write their progress and save keys over each other's. Once the
// folder is ours, temporaries of writes that were killed go, before anything reads it.
std::unique_ptr<engine::FileLock> claimDataFolder(const engine::DataFolder& folder) {
  std::unique_ptr<engine::FileLock> lock;
  // A folder that cannot be made is logged, and nothing will be stored in it.
  if (std::optional<std::filesystem::path> file = folder.path(kLockFileName)) {
    lock = std::make_unique<engine::FileLock>(*file);
    if (lock->state() == engine::FileLock::State::HeldElsewhere)
      cannotStart("[GameApp] the data folder '" + folder.root().string() +
                  "' is used by another game; quit that one or give this one another --data-dir");
    if (lock->state() == engine::FileLock::State::Failed)
      engine::Log::error("[GameApp] the data folder '" + folder.root().string() + "' cannot be locked (" +
                         kLockFileName + " " + lock->why() + "); another game could use it at the same time");
  }
  engine::removeStaleTemporaries(folder.root());
  return lock;
}

}  // namespace

GameApp::GameApp(const AppOptions& options)
    : _options(withLogLevel(options)),
      _window(openWindow(options)),
      _data(engine::DataFolder::fromEnvironment(options.appName, options.dataDir)),
      _dataLock(claimDataFolder(_data)),
      _settings(_data),
      _preferences(_data),
      _saveEnvironment{&_data, &_settings, &_preferences},
      _assets(options.contentDir, registerAll(_types), [](std::string_view message) { engine::Log::error(message); }),
      _builder(_runtime, _types, _assets),
      _scenes(options.contentDir, _builder),
      _textures(options.contentDir),
      _clips(options.contentDir),
      _videos(options.contentDir),
      _fonts(_settings.get(engine::Settings::kFontPath).value_or(std::string(engine::FontLibrary::kDefaultFontPath))),
      _physics(_runtime),
      _physics3d(_runtime),
      _analytics(_data) {
  _options.seed = runSeed(options);
  engine::Random::setSeed(*_options.seed);
  Vorn::DB::EncryptedDatabase::bindEnvironment(&_saveEnvironment);
  engine::addTemplateLoader(_assets);
  _runtime.setSceneSource(&_scenes);
  _assets.addProvider("Audio/", [this](std::string_view path) -> engine::Asset* { return _clips.load(path); });
  _assets.addProvider("video/", [this](std::string_view path) -> engine::Asset* { return _videos.load(path); });
  // A scene without its managers would leave the player on a blank screen for ever.
  _runtime.sceneLoaded().connect([this](engine::Scene& scene, engine::LoadSceneMode) {
    if (scene.loadedWithErrors() && !_brokenScene) _brokenScene = BrokenScene{scene.name(), scene.firstError()};
  });

  // The game is laid out for the portrait reference shape: a wider window letterboxes it.
  _renderer = _window ? engine::Renderer::create(*_window, engine::Window::kReferenceSize)
                      : engine::Renderer::createHeadless({options.width, options.height}, engine::Window::kReferenceSize);
  if (_renderer) {
    _renderer->setTextures(&_textures);
    engine::addUiOverlayPass(*_renderer, _uiPainter);
    _renderer->addOverlayPass(&Vorn::GizmosExtensions::drawOverlay, 100);
    // The UI needs the frame size before the first frame is drawn.
    engine::Screen::setSize(_renderer->size());
  }
  // Headless runs have no debug GUI at all: nothing binds DebugGui, so debug views draw nothing.
  if (_renderer && _window && !_window->headless()) {
    _debugGui = engine::ImGuiDebugGui::create(*_renderer, _window.get());
    if (_debugGui) _debugGui->console().setVisible(options.console);
  }

  // Backend answers are taken at the start of each frame, before the routines awaiting them.
  _runtime.addSystem(&_http);
  // Frame order: tweens after routines, then drawing. The start scene's initializer sets the
  // tween engine up.
  _runtime.addSystem(&_tweens);
  if (_renderer) _runtime.addSystem(_renderer.get());
  // Without a sound card OpenAL Soft's loopback output keeps the same code running; a headless
  // run asks for OpenAL Soft's silent output up front instead of probing the sound system.
  if (options.headless) setenv("ALSOFT_DRIVERS", "null", 0);
  _audioBackend = engine::openAudioBackend("openal");
  _audio = std::make_unique<engine::AudioSystem>(_runtime, *_audioBackend);
  _runtime.addSystem(_audio.get());
}

GameApp::~GameApp() {
  quit();
  _runtime.removeSystem(_audio.get());
  _runtime.removeSystem(&_http);
  Vorn::DB::EncryptedDatabase::bindEnvironment(nullptr);
}

bool GameApp::start() {
  // Checked before the run, which may be long, and never written through a link or over a device.
  if (!_options.screenshot.empty()) {
    if (std::optional<std::string> why = engine::whyNotNewOrRegularFile(_options.screenshot)) {
      engine::Log::error("[GameApp::start] the screenshot cannot be written to " + _options.screenshot + ": it " + *why);
      return false;
    }
  }
  if (!_options.inputScript.empty()) {
    std::string error;
    _inputScript = engine::InputScript::load(_options.inputScript, error);
    if (!_inputScript) {
      engine::Log::error("[GameApp::start] input script " + error);
      return false;
    }
  }
  engine::Log::info("[GameApp::start] content " + _options.contentDir + ", data " + _data.root().string() +
                    ", seed " + std::to_string(*_options.seed));
  // A start scene with content errors would leave an empty or half-built game running.
  engine::Scene* scene = _runtime.loadScene(_options.scene);
  if (!scene) {
    engine::Log::error("[GameApp::start] the start scene '" + _options.scene + "' could not be loaded");
    return false;
  }
  if (_brokenScene) {
    reportBrokenScene(_brokenScene->name == _options.scene
                          ? "[GameApp::start] the start scene '" + _options.scene + "' could not be loaded"
                          : brokenSceneLine());
    return false;
  }
  return true;
}

bool GameApp::step() {
  if (_brokenScene) return false;  // the run has ended
  std::vector<engine::InputEvent> pumped;
  if (_window) {
    engine::PumpedEvents events = _window->pumpEvents();
    if (events.quitRequested) return false;
    for (engine::WindowNotice notice : events.notices) {
      switch (notice) {
        case engine::WindowNotice::FocusGained: _runtime.notifyFocus(true); break;
        case engine::WindowNotice::FocusLost: _runtime.notifyFocus(false); break;
        case engine::WindowNotice::Paused: _runtime.notifyPause(true); break;
        case engine::WindowNotice::Resumed: _runtime.notifyPause(false); break;
      }
    }
    pumped = std::move(events.input);
  }
  // The game reads the size of its area, and the pointer as pixels of it, every frame, so a
  // resized window plays on at once.
  const engine::ScreenSize window = _window ? _window->size() : engine::ScreenSize{_options.width, _options.height};
  const engine::ScreenRect area = _renderer ? _renderer->frameArea() : engine::ScreenRect{0, 0, window.width, window.height};
  if (area.width > 0 && area.height > 0) engine::Screen::setSize({area.width, area.height});
  _input.setScreenHeight(float(engine::Screen::height()));
  _input.queue(_letterbox.map(pumped, area));
  // A script's fractions are of the whole window, as a player's pointer is.
  if (_inputScript)
    _input.queue(_letterbox.map(_inputScript->eventsFor(_frameIndex, {float(window.width), float(window.height)}), area));
  ++_frameIndex;
  _input.beginFrame();
  // F9 switches the designers' marker overlay.
  if (_input.getKeyDown(engine::Key::F9)) Vorn::GizmosExtensions::setEnabled(!Vorn::GizmosExtensions::enabled());

  // Headless runs use a fixed delta so every run is the same.
  float delta = kHeadlessFrame;
  if (!_options.headless) {
    double now = secondsNow();
    delta = _lastFrameTime < 0 ? kHeadlessFrame : float(now - _lastFrameTime);
    _lastFrameTime = now;
  }
  _runtime.frame(delta);
  if (_brokenScene) {
    reportBrokenScene(brokenSceneLine());
    return false;
  }

  if (!_options.headless) {
    int target = engine::Time::targetFrameRate();
    double budget = 1.0 / (target > 0 ? target : 60);
    double spent = secondsNow() - _lastFrameTime;
    if (spent < budget) std::this_thread::sleep_for(std::chrono::duration<double>(budget - spent));
  }
  return true;
}

int GameApp::run() {
  if (!start()) return 1;
  for (int frame = 0; _options.frames < 0 || frame < _options.frames; ++frame) {
    // Headless frames are drawn only when asked for: the screenshot's is the last one.
    if (_renderer && !_options.screenshot.empty() && frame + 1 == _options.frames) _renderer->requestFrame();
    if (!step()) break;
  }
  quit();
  if (_brokenScene) return 1;
  if (!_options.screenshot.empty()) {
    if (!_renderer || !_renderer->saveScreenshot(_options.screenshot)) {
      engine::Log::error("[GameApp::run] the screenshot could not be written to " + _options.screenshot);
      return 1;
    }
    engine::Log::info("[GameApp::run] screenshot written to " + _options.screenshot);
  }
  return 0;
}

std::string GameApp::brokenSceneLine() const {
  return "[GameApp] the scene '" + _brokenScene->name + "' loaded with content errors; the run ends";
}

void GameApp::reportBrokenScene(const std::string& line) {
  engine::Log::error(line);
  // A player may have no terminal to read the log in.
  if (_window && !_window->headless())
    _window->showError("Digfall cannot go on", _brokenScene->firstError.empty() ? line : _brokenScene->firstError);
}

void GameApp::quit() {
  if (_quitSent) return;
  _quitSent = true;
  _runtime.notifyQuit();
}

}  // namespace digfall
