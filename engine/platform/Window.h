#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/InputEvent.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

struct ScreenSize {
  int width = 0;
  int height = 0;
  bool operator==(const ScreenSize&) const = default;
};

struct ScreenRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const ScreenRect&) const = default;
};

// Application notices the window raises; a minimized window pauses the game.
enum class WindowNotice { FocusGained, FocusLost, Paused, Resumed };

struct WindowOptions {
  // No window at all: only SDL's event queue runs (for quit on Ctrl+C); size() is headlessSize.
  bool headless = true;
  ScreenSize headlessSize{1080, 1920};
  std::string title = "Digfall";
  // A square PNG for the title bar and task bar; none when empty. A missing or broken file only
  // costs the icon (logged).
  std::filesystem::path icon;
};

// What one pumpEvents() call collected, each list in arrival order.
struct PumpedEvents {
  bool quitRequested = false;
  std::vector<WindowNotice> notices;
  std::vector<InputEvent> input;  // window pixels, y down; focus loss included
};

// The SDL window and event pump (no renderer). A windowed run opens a resizable portrait window
// at the reference size scaled to fit the screen's usable area.
class Window {
 public:
  static constexpr ScreenSize kReferenceSize{1080, 1920};

  // Null, with the reason logged, when SDL cannot start or the window cannot be made.
  static std::unique_ptr<Window> open(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  PumpedEvents pumpEvents();

  // Sees every raw event before pumpEvents() reads it, in adding order (for the debug GUI inside
  // engine/). A hook that returns true keeps a mouse or key event from the game's input; quit and
  // window notices always go through. Returns a handle for removeEventHook.
  using EventHook = std::function<bool(const SDL_Event&)>;
  int addEventHook(EventHook hook);
  void removeEventHook(int handle);

  bool headless() const { return _window == nullptr; }
  // False when SDL found no display and fell back to its off-screen or dummy driver: the window
  // exists but nobody can see it or close it.
  bool onDisplay() const;
  // A message box over the window that waits for the player (nothing when headless), for an
  // error that ends the run.
  void showError(const std::string& title, const std::string& text) const;
  // Window size in pixels.
  ScreenSize size() const;
  // The part of the window free of notches and bars: all of it on the desktop.
  ScreenRect safeArea() const;

  // For the renderer inside engine/; null when headless.
  SDL_Window* sdlWindow() const { return _window; }

  // The largest size with the reference's aspect that fits the bounds (with room for the title
  // bar), never larger than the reference itself.
  static ScreenSize fitToBounds(ScreenSize reference, ScreenSize bounds);

 private:
  Window(SDL_Window* window, unsigned subsystem, ScreenSize headlessSize);
  void setIcon(const std::filesystem::path& file);

  SDL_Window* _window;
  unsigned _subsystem;
  ScreenSize _headlessSize;
  bool _minimized = false;
  // The touch-screen finger SDL reports as the mouse: the one that went down while no finger was
  // the mouse. Only the other fingers become finger events.
  std::optional<long long> _mouseFinger;
  std::vector<std::pair<int, EventHook>> _hooks;
  int _nextHook = 1;
};

}  // namespace engine
