#include "engine/render/RenderContext.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <random>
#include <vector>

#include "DrawSequence.h"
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

namespace {

using test::DrawSequence;
using test::SequenceFrame;

int differingPixels(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  if (a.size() != b.size()) return -1;
  int count = 0;
  for (std::size_t i = 0; i < a.size(); i += 4)
    count += !std::equal(a.begin() + std::ptrdiff_t(i), a.begin() + std::ptrdiff_t(i + 4), b.begin() + std::ptrdiff_t(i));
  return count;
}

std::shared_ptr<engine::Texture> checkered(int size, std::uint8_t alpha) {
  std::vector<std::uint8_t> pixels;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      pixels.insert(pixels.end(), {std::uint8_t(x * 30), std::uint8_t(y * 30), std::uint8_t((x + y) % 2 * 255), alpha});
  return engine::Texture::fromPixels(size, size, pixels);
}

// A triangle whose three corners lie on the picture's bottom edge (or right edge) shows the
// picture's last row (or column), within the picture, as SDL shows it.
TEST(RenderContextDirectTest, TrianglesOnThePicturesFarEdgeShowItsLastRowOrColumn) {
  std::vector<std::uint8_t> pixels;
  for (int i = 0; i < 64; ++i) pixels.insert(pixels.end(), {200, 100, 50, 255});
  auto oneColour = engine::Texture::fromPixels(8, 8, pixels);
  struct Case {
    engine::Vector2 uv[3];
    Color tint;
    std::array<int, 4> inside;  // the colour well inside the triangle
  };
  const Case cases[] = {
      {{{0.f, 0.f}, {1.f, 0.f}, {0.5f, 0.f}}, Color::white(), {200, 100, 50, 255}},        // the bottom edge
      {{{1.f, 0.f}, {1.f, 1.f}, {1.f, 0.5f}}, Color::white(), {200, 100, 50, 255}},        // the right edge
      {{{1.f, 0.f}, {1.f, 0.f}, {1.f, 0.f}}, {1.f, 0.5f, 0.f, 1.f}, {200, 50, 0, 255}},  // one corner, tinted
  };
  for (const Case& c : cases) {
    const Vertex2D corners[] = {{{3.f, 4.f}, c.tint, c.uv[0]}, {{40.f, 9.f}, c.tint, c.uv[1]}, {{17.f, 35.f}, c.tint, c.uv[2]}};
    const std::uint32_t triangle[] = {0, 1, 2};
    std::vector<std::uint8_t> frames[2];
    for (bool direct : {false, true}) {
      SequenceFrame frame(DrawSequence::kWidth, DrawSequence::kHeight, direct);
      if (!frame.ready()) GTEST_SKIP() << "SDL's software renderer cannot be created here";
      frame.context().clear(Color::black());
      frame.context().drawTriangles(oneColour.get(), corners, triangle);
      frames[direct] = frame.pixels();
    }
    EXPECT_EQ(differingPixels(frames[0], frames[1]), 0) << c.uv[0].x << "," << c.uv[0].y;
    const std::size_t at = (std::size_t(DrawSequence::kHeight - 1 - 12) * DrawSequence::kWidth + 20) * 4;
    EXPECT_EQ((std::array<int, 4>{frames[1][at], frames[1][at + 1], frames[1][at + 2], frames[1][at + 3]}), c.inside);
  }
}

// A tinted picture mostly off the frame goes to SDL as triangles, which SDL may draw as a
// modulated copy; the next untinted draw of the same picture must not come out tinted, at its
// own size or stretched, with the direct paths or without.
TEST(RenderContextDirectTest, ATintDoesNotCarryOverToTheNextDrawOfThePicture) {
  struct Case {
    std::uint8_t alpha;
    PixelRect second;
  };
  const Case cases[] = {{255, {20.f, 10.f, 8.f, 8.f}}, {200, {20.f, 10.f, 8.f, 8.f}}, {255, {20.f, 6.f, 16.f, 24.f}},
                        {200, {20.f, 6.f, 16.f, 24.f}}};
  // Each shows a sliver of less than a texel, all of it inside one of the two triangles.
  const PixelRect offTheFrame[] = {{-61.f, -2.f, 64.f, 100.f}, {-2.f, -61.f, 100.f, 64.f}};
  for (const Case& c : cases)
    for (const PixelRect& first : offTheFrame)
      for (bool direct : {true, false}) {
        auto picture = checkered(8, c.alpha);
        SequenceFrame drawn(DrawSequence::kWidth, DrawSequence::kHeight, direct), alone(DrawSequence::kWidth, DrawSequence::kHeight, direct);
        if (!drawn.ready()) GTEST_SKIP() << "SDL's software renderer cannot be created here";
        drawn.context().clear(Color::black());
        drawn.context().drawTexture(*picture, first, {1.f, 0.5f, 0.25f, 0.75f});
        drawn.context().drawTexture(*picture, c.second);
        alone.context().clear(Color::black());
        alone.context().drawTexture(*picture, c.second);
        // Away from the first draw's sliver at the frame's left or bottom edge, the frames agree.
        std::vector<std::uint8_t> a = drawn.pixels(), b = alone.pixels();
        int differing = 0;
        for (int y = 0; y < DrawSequence::kHeight - 4; ++y)
          for (int x = 4; x < DrawSequence::kWidth; ++x) {
            const std::size_t at = std::size_t(y * DrawSequence::kWidth + x) * 4;
            differing += !std::equal(a.begin() + std::ptrdiff_t(at), a.begin() + std::ptrdiff_t(at + 4), b.begin() + std::ptrdiff_t(at));
          }
        EXPECT_EQ(differing, 0) << "alpha " << int(c.alpha) << ", " << c.second.width << " wide, first at " << first.x
                                << "," << first.y << (direct ? ", direct" : ", SDL alone");
      }
}

// Whole sequences of draws come out the same, byte for byte, whether the headless frame draws
// what it can itself or SDL draws everything.
TEST(RenderContextDirectTest, DrawSequencesGiveTheSameBytesWithAndWithoutTheDirectPaths) {
  std::mt19937 random(2029);
  for (int run = 0; run < 3000; ++run) {
    std::vector<std::uint8_t> bytes(600);
    for (std::uint8_t& b : bytes) b = std::uint8_t(random());
    test::ByteStream in(bytes);
    const DrawSequence sequence = test::makeSequence(in);
    const std::vector<std::uint8_t> direct = test::drawnFrame(sequence, true);
    if (direct.empty()) GTEST_SKIP() << "SDL's software renderer cannot be created here";
    ASSERT_EQ(differingPixels(direct, test::drawnFrame(sequence, false)), 0) << "run " << run;
  }
}

}  // namespace
