#include "engine/render/RenderContext.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/Texture.h"

namespace {

using engine::Color;
using engine::PixelRect;
using engine::Vertex2D;

class RenderContextTest : public test::RenderFixture {
 protected:
  // Draws one frame of draw over a black background.
  void drawFrame(std::function<void(engine::RenderContext&)> draw) {
    renderer->addOverlayPass([draw = std::move(draw)](engine::RenderContext& context) {
      context.clear(Color::black());
      draw(context);
    });
    renderer->requestFrame();
    runtime.frame(1.f / 60.f);
  }

  std::shared_ptr<engine::Texture> solid(std::uint8_t r, std::uint8_t g, std::uint8_t b, int size = 4) {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < size * size; ++i) pixels.insert(pixels.end(), {r, g, b, 255});
    return engine::Texture::fromPixels(size, size, pixels);
  }
};

// Rectangles far larger than the frame, inverted ones and ones with sizes that are not numbers
// come from broken layouts; SDL's software rasterizer asked for them whole would want memory in
// proportion to their area.
TEST_F(RenderContextTest, HugeInvertedAndNonFiniteRectsDrawOnlyWhatIsOnTheFrame) {
  auto green = solid(0, 255, 0);
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  drawFrame([&](engine::RenderContext& context) {
    context.drawTexture(*green, {-1.0e6f, -1.0e6f, 2.0e6f, 2.0e6f}, {1.f, 1.f, 1.f, 0.5f});
    // Its corners listed from the top right: the size is negative both ways.
    const Vertex2D inverted[] = {{{100.f, 150.f}, Color::white(), {0.f, 0.f}},
                                 {{-1.0e6f, 150.f}, Color::white(), {1.f, 0.f}},
                                 {{-1.0e6f, -1.0e6f}, Color::white(), {1.f, 1.f}},
                                 {{100.f, -1.0e6f}, Color::white(), {0.f, 1.f}}};
    context.drawTriangles(nullptr, inverted, engine::kQuadIndices);
    context.fillRect({0.f, 0.f, inf, 10.f}, {1.f, 0.f, 0.f, 1.f});
    context.fillRect({0.f, 0.f, nan, nan}, {1.f, 0.f, 0.f, 1.f});
    const Vertex2D broken[] = {{{0.f, 0.f}, Color::white(), {}}, {{nan, 5.f}, Color::white(), {}}, {{5.f, inf}, Color::white(), {}}};
    const std::uint32_t triangle[] = {0, 1, 2};
    context.drawTriangles(nullptr, broken, triangle);
  });
  EXPECT_EQ(pixelAt(110, 155), test::rgba({0.f, 0.5f, 0.f, 1.f})) << "the huge picture, half transparent";
  EXPECT_EQ(pixelAt(50, 80), test::rgba(Color::white())) << "the inverted rect";
  EXPECT_EQ(pixelAt(2, 2), test::rgba(Color::white())) << "nothing of the rects that are not numbers";
}

// Pictures drawn as SDL copies: tinted (drawn smaller than the picture, modulated as SDL blits;
// larger, through a tinted copy), half transparent, opaque, and one-colour pictures as fills.
TEST_F(RenderContextTest, AxisAlignedPicturesKeepTheirTintAndTransparency) {
  std::vector<std::uint8_t> halves;  // left half white, right half clear
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) halves.insert(halves.end(), {255, 255, 255, std::uint8_t(x < 8 ? 255 : 0)});
  auto picture = engine::Texture::fromPixels(16, 16, halves);
  auto white = solid(255, 255, 255, 16);
  struct Case {
    const engine::Texture* texture;
    PixelRect where;
    Color tint;
    int x, y;  // a pixel inside
    Color expected;
  };
  const Color tint{1.f, 0.6f, 0.2f, 1.f};
  const Case cases[] = {
      {picture.get(), {0.f, 0.f, 8.f, 8.f}, tint, 1, 1, tint},
      {picture.get(), {0.f, 0.f, 8.f, 8.f}, tint, 6, 6, Color::black()},
      {picture.get(), {20.f, 0.f, 64.f, 64.f}, tint, 30, 30, tint},
      {picture.get(), {20.f, 0.f, 64.f, 64.f}, tint, 70, 30, Color::black()},
      {white.get(), {0.f, 100.f, 40.f, 40.f}, {0.f, 1.f, 0.f, 0.5f}, 20, 120, {0.f, 0.5f, 0.f, 1.f}},
      {white.get(), {60.f, 100.f, 4.f, 4.f}, {0.f, 0.f, 1.f, 1.f}, 61, 101, {0.f, 0.f, 1.f, 1.f}},
  };
  drawFrame([&](engine::RenderContext& context) {
    for (const Case& c : cases) context.drawTexture(*c.texture, c.where, c.tint);
  });
  for (const Case& c : cases) EXPECT_EQ(pixelAt(c.x, c.y), test::rgba(c.expected)) << c.x << "," << c.y;
}

// The headless frame blends translucent fills itself: every channel must come out as SDL's own
// software renderer would have blended it, alpha included, inside the clip rect only.
TEST_F(RenderContextTest, TranslucentFillsBlendAsSdlDoes) {
  const int w = kSize.width, h = kSize.height;
  // Columns of every shade and transparency under rows of fills of every alpha and colour.
  auto column = [](int x) { return std::array<Uint8, 4>{Uint8(x * 2), Uint8(255 - x * 2), Uint8(x * 37), Uint8(x * 7 + 3)}; };
  auto row = [](int y) { return std::array<Uint8, 4>{Uint8(y * 13), Uint8(y * 29), Uint8(255 - y), Uint8(y * 255 / 159)}; };
  const SDL_Rect clip{10, 20, 70, 90};  // rows from the top, as SDL counts them
  auto drawWithSdl = [&](SDL_Renderer* sdl) {
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 0);
    SDL_RenderClear(sdl);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    for (int x = 0; x < w; ++x) {
      auto c = column(x);
      SDL_SetRenderDrawColor(sdl, c[0], c[1], c[2], c[3]);
      SDL_Rect line{x, 0, 1, h};
      SDL_RenderFillRect(sdl, &line);
    }
    for (int y = 0; y < h; ++y) {
      if (y == h / 2) SDL_RenderSetClipRect(sdl, &clip);
      auto c = row(y);
      SDL_SetRenderDrawColor(sdl, c[0], c[1], c[2], c[3]);
      SDL_Rect line{0, h - 1 - y, w, 1};
      SDL_RenderFillRect(sdl, &line);
    }
  };
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_TRUE(surface);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  ASSERT_TRUE(sdl);
  drawWithSdl(sdl);
  SDL_RenderFlush(sdl);

  auto color = [](std::array<Uint8, 4> c) { return Color{c[0] / 255.f, c[1] / 255.f, c[2] / 255.f, c[3] / 255.f}; };
  renderer->addOverlayPass([&](engine::RenderContext& context) {
    context.clear({0.f, 0.f, 0.f, 0.f});
    for (int x = 0; x < w; ++x) context.fillRect({float(x), 0.f, 1.f, float(h)}, color(column(x)));
    for (int y = 0; y < h; ++y) {
      if (y == h / 2) context.setClipRect(PixelRect{float(clip.x), float(h - clip.y - clip.h), float(clip.w), float(clip.h)});
      context.fillRect({0.f, float(y), float(w), 1.f}, color(row(y)));
    }
  });
  renderer->requestFrame();
  runtime.frame(1.f / 60.f);
  std::vector<std::uint8_t> ours = renderer->readPixels();
  int differing = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w * 4; ++x)
      differing += ours[std::size_t(y * w * 4 + x)] != static_cast<const Uint8*>(surface->pixels)[y * surface->pitch + x];
  EXPECT_EQ(differing, 0);
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}

}  // namespace
