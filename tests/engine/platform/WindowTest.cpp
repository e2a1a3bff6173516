/*
 * Exercises windows on machines without a screen, mostly headless ones, plus the check that
 * decides which addresses may be opened. The event tests push raw SDL events into SDL's queue and
 * let pumpEvents turn them into game input, passing them through the hooks on the way. That queue
 * belongs to the whole process and not to one window, so the events are pushed after the window is
 * open and drained by the next pump. Tests are skipped where SDL cannot start.
 */
#include "engine/platform/Window.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <vector>

#include "engine/platform/OpenUrl.h"
#include "engine/render/Texture.h"
#include "engine/services/Log.h"
#include "tests/support/TempFolder.h"

using engine::ScreenSize;
using engine::Window;

TEST(Window, HeadlessOpensAndPumps) {
  engine::WindowOptions options;
  options.headlessSize = {540, 960};
  auto window = Window::open(options);
  if (!window) GTEST_SKIP() << "SDL cannot start here";
  EXPECT_TRUE(window->headless());
  EXPECT_EQ(window->sdlWindow(), nullptr);
  EXPECT_EQ(window->size(), (ScreenSize{540, 960}));
  EXPECT_EQ(window->safeArea(), (engine::ScreenRect{0, 0, 540, 960}));
  for (int i = 0; i < 3; ++i) {
    engine::PumpedEvents events = window->pumpEvents();
    EXPECT_FALSE(events.quitRequested);
    EXPECT_TRUE(events.input.empty());
  }
}

TEST(Window, HeadlessDefaultsToReferenceSize) {
  auto window = Window::open({});
  if (!window) GTEST_SKIP() << "SDL cannot start here";
  EXPECT_EQ(window->size(), Window::kReferenceSize);
}

// The tests run on SDL's dummy video driver: a window is made there, but nobody can see it.
TEST(Window, WindowedOnDummyDriverFitsTheDisplayButIsNotOnOne) {
  engine::WindowOptions options;
  // Options ask for a headless window by default, so a real one has to be requested.
  options.headless = false;
  auto window = Window::open(options);
  if (!window) GTEST_SKIP() << "no video driver here";
  EXPECT_FALSE(window->headless());
  EXPECT_FALSE(window->onDisplay()) << "the dummy driver shows nothing";
  const ScreenSize size = window->size();
  EXPECT_GT(size.width, 0);
  EXPECT_LE(size.height, Window::kReferenceSize.height);
  EXPECT_NEAR(size.width / static_cast<float>(size.height), 1080.f / 1920.f, 0.01f);
  EXPECT_EQ(window->safeArea(), (engine::ScreenRect{0, 0, size.width, size.height}));
  window->pumpEvents();

  auto headless = Window::open({});
  // Not a skip this time: a window has just opened, so SDL is known to start here.
  ASSERT_TRUE(headless);
  EXPECT_FALSE(headless->onDisplay());
}

TEST(Window, TheIconIsSetFromAPictureAndAMissingOneOnlyCostsTheIcon) {
  test::TempFolder folder;
  const std::vector<std::uint8_t> pixels(32 * 32 * 4, 200);
  ASSERT_TRUE(engine::writePng(folder / "icon.png", 32, 32, pixels));
  struct Case {
    const char* file;
    bool warned;
  };
  for (const Case& c : {Case{"icon.png", false}, Case{"missing.png", true}}) {
    engine::WindowOptions options;
    options.headless = false;
    options.icon = folder / c.file;
    // Capturing starts before the window opens, as the warning is logged during open; one capture
    // per case keeps their lines apart.
    engine::Log::Capture log;
    auto window = Window::open(options);
    if (!window) GTEST_SKIP() << "no video driver here";
    EXPECT_EQ(log.contains("No window icon"), c.warned) << c.file << "\n" << log.text();
  }
}

TEST(Window, FitToBounds) {
  struct Case {
    ScreenSize bounds, expected;
  };
  // The shape is kept and the result is never larger than the reference. A height of 1043 would
  // have room for about 586x1043, yet the expected size is the exact half, 540x960. A width of 300
  // is below that half, so it scales directly: 300 * 1920 / 1080 = 533.3, cut to 533.
  const Case cases[] = {
      {{3840, 2160}, {1080, 1920}},  // tall enough: never larger than the reference
      {{1920, 1080 * 2}, {1080, 1920}},
      {{1920, 1043}, {540, 960}},
      {{300, 2000}, {300, 533}},  // narrow screen: width limits
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Window::fitToBounds(Window::kReferenceSize, c.bounds), c.expected)
        << c.bounds.width << "x" << c.bounds.height;
  }
}

TEST(OpenUrl, OnlyWebAddressesAreOpened) {
  for (const char* ok : {"https://play.google.com/store/apps/details?id=x", "http://example.com",
                         "HTTPS://EXAMPLE.COM/a#b"}) {
    EXPECT_TRUE(engine::isOpenableUrl(ok)) << ok;
  }
  // Besides other schemes, these cover an http or https address with no host, one with a space or
  // line break in it, and one that starts with a dash.
  for (const char* bad : {"", "file:///etc/passwd", "market://details?id=x", "javascript:alert(1)",
                          "https://", "https:///path", "http://a b", "https://x\n", "-https://x",
                          "ftp://x"}) {
    EXPECT_FALSE(engine::isOpenableUrl(bad)) << bad;
    engine::Log::Capture log;
    EXPECT_FALSE(engine::openUrl(bad)) << bad;
    EXPECT_TRUE(log.contains("Refused to open address")) << bad;
  }
}

TEST(Window, EventHooksSeeEventsFirstAndCanKeepInputFromTheGame) {
  auto window = Window::open({});
  if (!window) GTEST_SKIP() << "SDL cannot start here";
  std::vector<Uint32> seen;
  // Returning true keeps an event from the game's input; a quit request is still reported, which
  // is why the hook also claims SDL_QUIT.
  const int hook = window->addEventHook([&](const SDL_Event& e) {
    seen.push_back(e.type);
    return e.type == SDL_KEYDOWN || e.type == SDL_QUIT;
  });
  // SDL_PushEvent copies the event into the queue, so the local one may go out of scope.
  auto push = [](Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
  };
  push(SDL_KEYDOWN, SDLK_a);
  push(SDL_KEYUP, SDLK_a);
  push(SDL_QUIT, 0);
  engine::PumpedEvents events = window->pumpEvents();
  EXPECT_EQ(seen, (std::vector<Uint32>{SDL_KEYDOWN, SDL_KEYUP, SDL_QUIT}));
  ASSERT_EQ(events.input.size(), 1u) << "the kept key press never reaches the game";
  EXPECT_EQ(events.input[0].type, engine::InputEvent::Type::KeyUp);
  EXPECT_TRUE(events.quitRequested) << "quit goes through whatever a hook says";

  window->removeEventHook(hook);
  push(SDL_KEYDOWN, SDLK_a);
  events = window->pumpEvents();
  // Still the 3 from the first pump: the removed hook is no longer called, and the same key press
  // now reaches the input.
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(events.input.size(), 1u);
}

// SDL reports the first finger on a touch screen as the mouse itself; the others become finger
// events in window pixels. Once that finger lifts, the next one down is the mouse again.
TEST(Window, FingersBeyondTheOneSdlReportsAsTheMouseBecomeFingerEvents) {
  engine::WindowOptions options;
  options.headlessSize = {1000, 2000};
  auto window = Window::open(options);
  if (!window) GTEST_SKIP() << "SDL cannot start here";
  // SDL gives finger positions as fractions of the window, so at 1000x2000 pixels (0.5, 0.25)
  // becomes (500, 500).
  auto push = [](Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
  };
  using T = engine::InputEvent::Type;
  struct Seen {
    T type;
    long long finger;
    engine::Vector2 position;
  };
  push(SDL_FINGERDOWN, 7, 0.1f, 0.1f);  // the mouse
  push(SDL_FINGERDOWN, 8, 0.5f, 0.25f);
  push(SDL_FINGERMOTION, 7, 0.2f, 0.1f);
  push(SDL_FINGERMOTION, 8, 0.5f, 0.5f);
  // Finger 8 is still down when the mouse finger lifts, yet it stays a finger to its end; the
  // mouse role goes to finger 9, the next to touch.
  push(SDL_FINGERUP, 7, 0.2f, 0.1f);
  push(SDL_FINGERDOWN, 9, 0.9f, 0.9f);  // the mouse now
  push(SDL_FINGERUP, 8, 0.5f, 0.5f);
  push(SDL_FINGERUP, 9, 0.9f, 0.9f);
  // Fingers 7 and 9 leave nothing here, since the test queues no mouse events to go with them;
  // three of the eight pushed events remain.
  const std::vector<Seen> expected{{T::FingerDown, 8, {500, 500}}, {T::FingerMove, 8, {500, 1000}},
                                   {T::FingerUp, 8, {500, 1000}}};
  engine::PumpedEvents events = window->pumpEvents();
  ASSERT_EQ(events.input.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(events.input[i].type, expected[i].type) << i;
    EXPECT_EQ(events.input[i].finger, expected[i].finger) << i;
    EXPECT_EQ(events.input[i].position, expected[i].position) << i;
  }
}
