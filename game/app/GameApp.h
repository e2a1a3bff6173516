#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClipCache.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/ScopedBinding.h"
#include "engine/debug/ImGuiDebugGui.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/platform/Letterbox.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderUiPainter.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ContentScenes.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/UnusedAssets.h"
#include "engine/serial/AssetStore.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/services/DataFolder.h"
#include "engine/services/FileLock.h"
#include "engine/services/HttpClient.h"
#include "engine/services/JsonlAnalyticsBackend.h"
#include "engine/tween/TweenEngine.h"
#include "engine/video/VideoClipCache.h"
#include "engine/services/Preferences.h"
#include "engine/services/Settings.h"
#include "engine/ui/FontLibrary.h"
#include "framework/database/SaveEnvironment.h"
#include "game/app/AppOptions.h"

namespace digfall {

// Thrown by GameApp's constructor, after the reason was logged, when the run cannot begin: a
// windowed run without a display, or a data folder that another game uses.
struct CannotStart : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The whole game as one object: the runtime with its systems, content, input and (unless
// headless) the window. The program and the headless test driver both run it.
class GameApp {
 public:
  // Throws CannotStart before it touches the data folder when the run cannot begin.
  explicit GameApp(const AppOptions& options);
  ~GameApp();
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;

  // Loads the start scene; false (logged) when it is missing or its content has errors.
  bool start();
  // One frame: events, input, the runtime. False once the player closed the window or a scene
  // loaded with content errors.
  bool step();
  // start(), then frames until the count is reached, the window closes or a scene loads with
  // content errors, then the screenshot if one was asked for; the exit code.
  int run();
  void quit();

  engine::SceneRuntime& runtime() { return _runtime; }
  engine::Input& input() { return _input; }
  engine::AssetStore& assets() { return _assets; }
  engine::Renderer* renderer() { return _renderer.get(); }
  const engine::DataFolder& dataFolder() const { return _data; }

 private:
  std::string brokenSceneLine() const;
  // Logs the line and, windowed, shows the broken scene's first error in a message box.
  void reportBrokenScene(const std::string& line);

  AppOptions _options;
  // Before the data folder: a windowed run without a display ends without touching it.
  std::unique_ptr<engine::Window> _window;
  engine::DataFolder _data;
  // Held for the whole run and taken before anything reads the folder: one game per data folder.
  std::unique_ptr<engine::FileLock> _dataLock;
  engine::Settings _settings;
  engine::Preferences _preferences;
  Vorn::DB::SaveEnvironment _saveEnvironment;
  engine::TypeRegistry _types;
  engine::SceneRuntime _runtime;
  engine::AssetStore _assets;
  engine::ObjectBuilder _builder;
  engine::ContentScenes _scenes;
  engine::Input _input;
  // Window pointers as pixels of the game's area (the whole window unless it is wider than the game).
  engine::Letterbox _letterbox;
  engine::TweenEngine _tweens;
  engine::TextureCache _textures;
  engine::AudioClipCache _clips;
  engine::VideoClipCache _videos;
  engine::FontLibrary _fonts;  // from the font path setting
  engine::UnusedAssets _unusedAssets{_runtime, &_assets, {&_textures, &_clips, &_videos}};
  engine::Physics2D _physics;
  engine::Physics3D _physics3d;  // adds itself to the runtime's systems
  engine::HttpClient _http;
  engine::JsonlAnalyticsBackend _analytics;
  std::unique_ptr<engine::AudioBackend> _audioBackend;
  std::unique_ptr<engine::AudioSystem> _audio;
  engine::RenderUiPainter _uiPainter;  // outlives the renderer that calls it
  std::unique_ptr<engine::Renderer> _renderer;
  std::unique_ptr<engine::ImGuiDebugGui> _debugGui;  // windowed runs only; dropped before the renderer and window it hooks into
  std::optional<engine::InputScript> _inputScript;
  int _frameIndex = 0;  // frames stepped since start, as the input script counts them
  double _lastFrameTime = -1.0;
  bool _quitSent = false;
  struct BrokenScene {
    std::string name;
    std::string firstError;
  };
  std::optional<BrokenScene> _brokenScene;  // a scene that loaded with content errors ends the run

  // The app's services, current for its run. Declared after what they bind, so they end first.
  engine::ScopedBinding<const engine::DataFolder> _dataBinding{&_data};
  engine::ScopedBinding<const engine::Settings> _settingsBinding{&_settings};
  engine::ScopedBinding<engine::Input> _inputBinding{&_input};
  engine::ScopedBinding<engine::AudioClipCache> _clipsBinding{&_clips};
  engine::ScopedBinding<engine::HttpClient> _httpBinding{&_http};
  engine::ScopedBinding<engine::AnalyticsBackend> _analyticsBinding{&_analytics};
  engine::ScopedBinding<engine::FontLibrary> _fontsBinding{&_fonts};
  engine::ScopedBinding<engine::UnusedAssets> _unusedAssetsBinding{&_unusedAssets};
};

}  // namespace digfall
