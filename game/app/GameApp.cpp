#include "game/app/GameApp.h"

#include <chrono>
#include <thread>

#include "engine/EngineTypes.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Template.h"
#include "engine/services/Log.h"
#include "engine/time/Time.h"
#include "framework/data/FrameworkDataTypes.h"
#include "framework/database/EncryptedDatabase.h"
#include "game/data/GameDataTypes.h"

namespace digfall {

namespace {

constexpr float kHeadlessFrame = 1.f / 60.f;

double secondsNow() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

engine::TypeRegistry& registerAll(engine::TypeRegistry& types) {
  engine::registerEngineTypes(types);
  registerFrameworkDataTypes(types);
  registerGameDataTypes(types);
  return types;
}

}  // namespace

GameApp::GameApp(const AppOptions& options)
    : _options(options),
      _data(engine::DataFolder::fromEnvironment(options.dataDir)),
      _settings(_data),
      _preferences(_data),
      _saveEnvironment{&_data, &_settings, &_preferences},
      _assets(options.contentDir, registerAll(_types), [](std::string_view message) { engine::Log::error(message); }),
      _builder(_runtime, _types, _assets),
      _scenes(options.contentDir, _builder) {
  engine::Log::setLevel(options.logLevel);
  Vorn::DB::EncryptedDatabase::bindEnvironment(&_saveEnvironment);
  engine::addTemplateLoader(_assets);
  _runtime.setSceneSource(&_scenes);
  engine::Input::bind(&_input);

  engine::WindowOptions windowOptions;
  windowOptions.headless = options.headless;
  _window = engine::Window::open(windowOptions);
  if (!_window && !options.headless) engine::Log::error("[GameApp] no window could be opened");
  if (_window) engine::Screen::setSize(_window->size());
}

GameApp::~GameApp() {
  quit();
  engine::Input::bind(nullptr);
  Vorn::DB::EncryptedDatabase::bindEnvironment(nullptr);
}

bool GameApp::start() {
  engine::Log::info("[GameApp::start] content " + _options.contentDir + ", data " + _data.root().string());
  if (!_runtime.loadScene(_options.scene)) {
    engine::Log::error("[GameApp::start] the start scene '" + _options.scene + "' could not be loaded");
    return false;
  }
  return true;
}

bool GameApp::step() {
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
    _input.queue(events.input);
    engine::Screen::setSize(_window->size());
  }
  _input.setScreenHeight(float(engine::Screen::height()));
  _input.beginFrame();

  // Headless runs use a fixed delta so every run is the same.
  float delta = kHeadlessFrame;
  if (!_options.headless) {
    double now = secondsNow();
    delta = _lastFrameTime < 0 ? kHeadlessFrame : float(now - _lastFrameTime);
    _lastFrameTime = now;
  }
  _runtime.frame(delta);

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
  for (int frame = 0; _options.frames < 0 || frame < _options.frames; ++frame)
    if (!step()) break;
  quit();
  return 0;
}

void GameApp::quit() {
  if (_quitSent) return;
  _quitSent = true;
  _runtime.notifyQuit();
}

}  // namespace digfall
