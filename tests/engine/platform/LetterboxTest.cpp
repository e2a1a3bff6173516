/*
 * Checks how a fixed 9:16 picture is placed in a window of another shape and how input follows it.
 * The first test pins the rectangle computed for a window. The next two send event batches through
 * the mapper, which shifts positions into that rectangle and remembers between calls which presses
 * began outside it. The last one reads pixels back from a headless renderer to see the rectangle
 * and its bars in a drawn frame.
 */
#include "engine/platform/Letterbox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRuntime.h"

namespace {

using engine::InputEvent;
using engine::Letterbox;
using engine::ScreenRect;
using engine::ScreenSize;
using engine::Vector2;

constexpr ScreenSize kPortrait{1080, 1920};

TEST(Letterbox, AWiderWindowGetsACentredColumnOfItsFullHeightAndANarrowerOneIsFilled) {
  struct Case {
    ScreenSize window;
    ScreenRect area;
  };
  // A window wider than 9:16 keeps its height and gets height * 1080 / 1920 as width, rounded:
  // 1080 rows give 607.5, hence 608. The left edge is half of what remains, rounded down: (1280 -
  // 405) / 2 = 437.5 gives 437, so an odd leftover pixel goes to the right bar.
  const Case cases[] = {
      {{540, 960}, {0, 0, 540, 960}},      // the shape itself
      {{1080, 2340}, {0, 0, 1080, 2340}},  // a taller phone fills
      {{1280, 720}, {437, 0, 405, 720}},   // landscape
      {{768, 1024}, {96, 0, 576, 1024}},   // 3:4
      {{1920, 1080}, {656, 0, 608, 1080}}, // a maximized desktop window
      {{1081, 1920}, {0, 0, 1080, 1920}},  // one pixel wider: a one-pixel bar, on the right
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.window.width) + "x" + std::to_string(c.window.height));
    EXPECT_EQ(Letterbox::area(c.window, kPortrait), c.area);
  }
}

TEST(Letterbox, PointersBecomePixelsOfTheAreaAndAPressOnABarIsNoTouch) {
  const ScreenRect area{437, 0, 405, 720};
  struct Case {
    const char* what;
    std::vector<InputEvent> in;
    std::vector<InputEvent> out;
  };
  // The area spans x from 437 to 842. A press inside loses 437 from its x, so 500 becomes 63. Once
  // a press is accepted, its later positions are clamped: 1200 becomes 405, the area's full width
  // and not 404, and 10 becomes 0.
  const Case cases[] = {
      {"a tap inside moves by the bar's width",
       {InputEvent::mouseDown({500.f, 300.f}), InputEvent::mouseUp({510.f, 310.f})},
       {InputEvent::mouseDown({63.f, 300.f}), InputEvent::mouseUp({73.f, 310.f})}},
      {"a press on a bar, its drag into the area and its release are dropped; hovering is kept",
       {InputEvent::mouseDown({100.f, 300.f}), InputEvent::mouseMove({600.f, 300.f}), InputEvent::mouseUp({600.f, 300.f}),
        InputEvent::mouseDown({600.f, 300.f})},
       {InputEvent::mouseMove({163.f, 300.f}), InputEvent::mouseDown({163.f, 300.f})}},
      {"a drag from inside that strays onto a bar stays at the edge",
       {InputEvent::mouseDown({500.f, 300.f}), InputEvent::mouseMove({1200.f, 300.f}), InputEvent::mouseUp({10.f, 300.f})},
       {InputEvent::mouseDown({63.f, 300.f}), InputEvent::mouseMove({405.f, 300.f}), InputEvent::mouseUp({0.f, 300.f})}},
      {"fingers follow the same rule, each on its own",
       {InputEvent::fingerDown(7, {1000.f, 50.f}), InputEvent::fingerDown(8, {440.f, 50.f}),
        InputEvent::fingerMove(7, {500.f, 50.f}), InputEvent::fingerUp(7, {500.f, 50.f}), InputEvent::fingerUp(8, {440.f, 60.f})},
       {InputEvent::fingerDown(8, {3.f, 50.f}), InputEvent::fingerUp(8, {3.f, 60.f})}},
      {"keys pass unchanged", {InputEvent::keyDown(engine::Key::Escape)}, {InputEvent::keyDown(engine::Key::Escape)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh mapper for each case, since it carries dropped presses from one call to the next.
    Letterbox letterbox;
    const std::vector<InputEvent> out = letterbox.map(c.in, area);
    ASSERT_EQ(out.size(), c.out.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
      EXPECT_EQ(out[i].type, c.out[i].type) << i;
      EXPECT_EQ(out[i].position, c.out[i].position) << i;
      EXPECT_EQ(out[i].finger, c.out[i].finger) << i;
      EXPECT_EQ(out[i].key, c.out[i].key) << i;
    }
  }
}

TEST(Letterbox, ALostFocusForgetsPressesDroppedOnABar) {
  const ScreenRect area{437, 0, 405, 720};
  Letterbox letterbox;
  // x = 10 lies left of 437, so this press is dropped, and its release would be too unless
  // something clears that memory first.
  letterbox.map(std::vector{InputEvent::mouseDown({10.f, 10.f})}, area);
  letterbox.map(std::vector{InputEvent::focusLost()}, area);
  // The release of the press on the bar never came; the next press inside is a touch all the same.
  const std::vector<InputEvent> out =
      letterbox.map(std::vector{InputEvent::mouseDown({500.f, 10.f}), InputEvent::mouseUp({500.f, 10.f})}, area);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].type, InputEvent::Type::MouseDown);
}

// A headless renderer of a wide output draws the frame at the area's size; what it reads back is
// the whole output, the frame between two bars of one colour.
TEST(Letterbox, AHeadlessRendererReadsBackTheFrameBetweenPlainBars) {
  engine::SceneRuntime runtime;
  // The 36 rows allow 36 * 9 / 16 = 20.25, so 20 columns, which leaves (64 - 20) / 2 = 22 on each
  // side.
  auto renderer = engine::Renderer::createHeadless({64, 36}, ScreenSize{9, 16});
  if (!renderer) GTEST_SKIP() << "SDL's software renderer cannot be created here";
  EXPECT_EQ(renderer->size(), (ScreenSize{20, 36}));
  EXPECT_EQ(renderer->frameArea(), (ScreenRect{22, 0, 20, 36}));
  runtime.createObject("Camera")->addComponent<engine::Camera>()->backgroundColor = {1.f, 0.f, 0.f, 1.f};
  renderer->requestFrame();
  renderer->render();
  const std::vector<std::uint8_t> pixels = renderer->readPixels();
  ASSERT_EQ(pixels.size(), std::size_t(64 * 36 * 4));
  for (int y = 0; y < 36; ++y)
    for (int x = 0; x < 64; ++x) {
      const std::uint8_t* p = &pixels[std::size_t(y * 64 + x) * 4];
      // Columns 22 to 41 hold the red camera background; the bars have no red but are still
      // opaque.
      const bool frame = x >= 22 && x < 42;
      ASSERT_EQ(p[0], frame ? 255 : 0) << x << "," << y;
      ASSERT_EQ(p[1], 0) << x << "," << y;
      ASSERT_EQ(p[3], 255) << x << "," << y;
    }
}

}  // namespace
