/*
 * Runs the game's SDL window, or only SDL's event queue when headless, and turns what SDL reports
 * into the engine's own input events and notices. A Window comes from open(), which starts one SDL
 * subsystem; the destructor gives the same one back. From then on pumpEvents() drains the queue,
 * shows every event to the hooks and sorts it into input, notices or the quit flag. A null _window
 * marks a headless run, and size(), onDisplay() and showError() test it before they ask SDL about
 * a window.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>

#include "engine/render/Texture.h"
#include "engine/services/Log.h"

namespace engine {

namespace {

// Leaves room for the window's title bar and frame inside the usable area.
constexpr float kDecorationRoom = 0.92f;

// Letters, digits and function keys are mapped by offset, so Key must number A to Z, Alpha0 to
// Alpha9 and F1 to F12 without gaps: SDLK_d lies 3 past SDLK_a and becomes Key::A + 3. A key with
// no match gives Unknown, which pumpEvents() drops.
Key keyFromSdl(SDL_Keycode code) {
  if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
  if (code >= SDLK_0 && code <= SDLK_9) {
    return static_cast<Key>(static_cast<int>(Key::Alpha0) + (code - SDLK_0));
  }
  if (code >= SDLK_F1 && code <= SDLK_F12) {
    return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
  }
  switch (code) {
    case SDLK_SPACE: return Key::Space;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_RETURN: return Key::Return;
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_TAB: return Key::Tab;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_BACKQUOTE: return Key::BackQuote;
    case SDLK_MINUS: return Key::Minus;
    case SDLK_EQUALS: return Key::Equals;
    case SDLK_LEFT: return Key::LeftArrow;
    case SDLK_RIGHT: return Key::RightArrow;
    case SDLK_UP: return Key::UpArrow;
    case SDLK_DOWN: return Key::DownArrow;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_RSHIFT: return Key::RightShift;
    case SDLK_LCTRL: return Key::LeftControl;
    case SDLK_RCTRL: return Key::RightControl;
    case SDLK_LALT: return Key::LeftAlt;
    case SDLK_RALT: return Key::RightAlt;
    default: return Key::Unknown;
  }
}

// SDL numbers left, middle, right as 1, 2, 3; the game as 0, 2, 1.
int buttonFromSdl(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    // Side buttons have no number in the game; pumpEvents() skips negative ones.
    default: return -1;
  }
}

}  // namespace

// One scale for both sides keeps the aspect, and the 1 in the list stops it from enlarging. For
// 1080x1920 in bounds of 1920x1040 the candidates are 1, 1.78 and 0.498 (1040 * 0.92 / 1920),
// which gives 538x957. The reference sides must not be zero, as both are divisors.
ScreenSize Window::fitToBounds(ScreenSize reference, ScreenSize bounds) {
  const float scale = std::min({1.f, bounds.width / static_cast<float>(reference.width),
                                bounds.height * kDecorationRoom / reference.height});
  // Tiny or empty bounds would round to zero, so each side is at least one pixel.
  return {std::max(1, static_cast<int>(std::lround(reference.width * scale))),
          std::max(1, static_cast<int>(std::lround(reference.height * scale)))};
}

std::unique_ptr<Window> Window::open(const WindowOptions& options) {
  // SDL's video subsystem brings the event queue with it, so a windowed run need not ask for
  // events too.
  const Uint32 subsystem = options.headless ? SDL_INIT_EVENTS : SDL_INIT_VIDEO;
  if (SDL_InitSubSystem(subsystem) != 0) {
    Log::error(std::string("[Window] SDL could not start: ") + SDL_GetError());
    return nullptr;
  }
  if (options.headless) {
    // The constructor is private, out of make_unique's reach, hence the plain new.
    return std::unique_ptr<Window>(new Window(nullptr, subsystem, options.headlessSize));
  }
  // These values stand in as the bounds if the query fails; the window then comes out at 0.92 of
  // the reference, 994x1766.
  SDL_Rect usable{0, 0, kReferenceSize.width, kReferenceSize.height};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
    Log::warning(std::string("[Window] No display bounds, using the reference size: ") + SDL_GetError());
  }
  const ScreenSize size = fitToBounds(kReferenceSize, {usable.w, usable.h});
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                        SDL_WINDOW_RESIZABLE);
  if (!window) {
    Log::error(std::string("[Window] Could not create the window: ") + SDL_GetError());
    // No Window exists yet whose destructor would give the subsystem back, so it happens here,
    // after SDL_GetError() has been read.
    SDL_QuitSubSystem(subsystem);
    return nullptr;
  }
  auto opened = std::unique_ptr<Window>(new Window(window, subsystem, options.headlessSize));
  if (!options.icon.empty()) opened->setIcon(options.icon);
  return opened;
}

void Window::showError(const std::string& title, const std::string& text) const {
  if (!_window) return;
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), _window) != 0)
    Log::warning(std::string("[Window] No message box: ") + SDL_GetError());
}

void Window::setIcon(const std::filesystem::path& file) {
  std::shared_ptr<Texture> picture = Texture::loadPng(file);
  if (!picture) {
    Log::warning("[Window] No window icon: " + file.string() + " could not be read");
    return;
  }
  // SDL only reads the pixels while setting the icon, so the surface can borrow them.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint8_t*>(picture->pixels().data()), picture->width(), picture->height(), 32,
      picture->width() * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::warning(std::string("[Window] No window icon: ") + SDL_GetError());
    return;
  }
  // Freeing the surface leaves the borrowed pixels alone; they belong to picture, which must live
  // until then.
  SDL_SetWindowIcon(_window, surface);
  SDL_FreeSurface(surface);
}

bool Window::onDisplay() const {
  if (!_window) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  // SDL returns null when no video driver is running, and a string_view must not be built from
  // null.
  const std::string_view name = driver ? driver : "";
  return !name.empty() && name != "offscreen" && name != "dummy";
}

Window::Window(SDL_Window* window, unsigned subsystem, ScreenSize headlessSize)
    : _window(window), _subsystem(subsystem), _headlessSize(headlessSize) {}

Window::~Window() {
  // The window has to go before the video subsystem that owns it. SDL counts subsystem starts, so
  // this quit undoes only the start made in open().
  if (_window) SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(_subsystem);
}

ScreenSize Window::size() const {
  if (!_window) return _headlessSize;
  ScreenSize s;
  // Asked anew on each call, so a resize by the player shows up without any event handling here.
  SDL_GetWindowSize(_window, &s.width, &s.height);
  return s;
}

ScreenRect Window::safeArea() const {
  const ScreenSize s = size();
  return {0, 0, s.width, s.height};
}

int Window::addEventHook(EventHook hook) {
  _hooks.emplace_back(_nextHook, std::move(hook));
  // Handles count up and are not reused, so removing an old handle twice cannot hit a newer hook.
  return _nextHook++;
}

void Window::removeEventHook(int handle) {
  std::erase_if(_hooks, [&](const auto& entry) { return entry.first == handle; });
}

PumpedEvents Window::pumpEvents() {
  PumpedEvents out;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    bool taken = false;
    // The hook is called before taken is tested; the other way round, || would skip the later
    // hooks once one had taken the event. Hooks must not add or remove hooks from inside this
    // loop, which is walking _hooks.
    for (const auto& [handle, hook] : _hooks) taken = hook(e) || taken;
    const bool input = e.type == SDL_MOUSEMOTION || e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP ||
                       e.type == SDL_MOUSEWHEEL || e.type == SDL_KEYDOWN || e.type == SDL_KEYUP;
    if (taken && input) continue;
    switch (e.type) {
      case SDL_QUIT:
        out.quitRequested = true;
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            out.notices.push_back(WindowNotice::FocusGained);
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            out.notices.push_back(WindowNotice::FocusLost);
            // Also queued as input, so the game meets the focus loss in its right place among the
            // keys and clicks.
            out.input.push_back(InputEvent::focusLost());
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
            // _minimized outlives the call, so Paused and Resumed strictly alternate even if SDL
            // repeats an event.
            if (!_minimized) out.notices.push_back(WindowNotice::Paused);
            _minimized = true;
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_MAXIMIZED:
            // SDL also sends these when a window is maximized or leaves that state, which is no
            // resume unless it was minimized before.
            if (_minimized) out.notices.push_back(WindowNotice::Resumed);
            _minimized = false;
            break;
          default:
            break;
        }
        break;
      case SDL_MOUSEMOTION:
        out.input.push_back(InputEvent::mouseMove({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        const int button = buttonFromSdl(e.button.button);
        if (button < 0) break;
        const Vector2 p{static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
        out.input.push_back(e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::mouseDown(p, button)
                                                          : InputEvent::mouseUp(p, button));
        break;
      }
      case SDL_MOUSEWHEEL: {
        // With a flipped wheel SDL reports the opposite sign; a y of -1 becomes 1 again.
        const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
        out.input.push_back(InputEvent::mouseWheel({e.wheel.x * flip, e.wheel.y * flip}));
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION: {
        const long long id = static_cast<long long>(e.tfinger.fingerId);
        // The mouse finger's events are dropped because SDL already reports it as mouse events. If
        // finger 1 goes down, then finger 2, and 1 lifts, finger 2 stays a finger: only a new
        // finger going down can take the mouse role.
        if (e.type == SDL_FINGERDOWN && !_mouseFinger) _mouseFinger = id;
        if (_mouseFinger == id) {
          if (e.type == SDL_FINGERUP) _mouseFinger.reset();
          break;
        }
        const ScreenSize s = size();
        // SDL gives touch positions as 0..1 of the window, so 0.5 across a 540 wide window is
        // pixel 270.
        const Vector2 p{e.tfinger.x * static_cast<float>(s.width), e.tfinger.y * static_cast<float>(s.height)};
        out.input.push_back(e.type == SDL_FINGERDOWN ? InputEvent::fingerDown(id, p)
                            : e.type == SDL_FINGERUP ? InputEvent::fingerUp(id, p)
                                                     : InputEvent::fingerMove(id, p));
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        // A held key sends repeated downs; only the first one reaches the game.
        if (e.key.repeat) break;
        const Key key = keyFromSdl(e.key.keysym.sym);
        if (key == Key::Unknown) break;
        out.input.push_back(e.type == SDL_KEYDOWN ? InputEvent::keyDown(key) : InputEvent::keyUp(key));
        break;
      }
      default:
        break;
    }
  }
  return out;
}

}  // namespace engine
