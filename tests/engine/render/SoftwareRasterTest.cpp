/*
 * Draws the same random shapes twice over identical noise, once through SDL's software renderer
 * and once through engine::raster, and accepts no differing pixel. A round builds its shapes,
 * calls start() to refill both frames and set SDL's clip, draws on both sides, then calls
 * differing(). start() has to come before either draw because it overwrites both frames, and
 * ours() needs the same clip as start(), or the two sides would cover different areas.
 */
#include "engine/render/SoftwareRaster.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace {

// Two frames of random pixels, one drawn by SDL's software renderer, one by engine::raster.
class SoftwareRasterTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 200, kHeight = 150;

  void SetUp() override {
    sdlFrame = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    ourFrame = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    sdl = sdlFrame ? SDL_CreateSoftwareRenderer(sdlFrame) : nullptr;
    if (!sdl) GTEST_SKIP() << "SDL's software renderer cannot be created here";
  }
  // Runs after a skipped SetUp too, so the renderer may be null here; SDL_FreeSurface accepts
  // null. The renderer goes before the surface it draws on.
  void TearDown() override {
    if (sdl) SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(sdlFrame);
    SDL_FreeSurface(ourFrame);
  }

  // Both frames the same noise; SDL clips to clip (or nothing).
  void start(const SDL_Rect* clip) {
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        // All four bytes are random, so blending is checked against every kind of background
        // alpha, not only an opaque one.
        std::uint32_t noise = std::uint32_t(random());
        pixel(sdlFrame, x, y) = noise;
        pixel(ourFrame, x, y) = noise;
      }
    SDL_RenderSetClipRect(sdl, clip);
  }
  engine::raster::Frame ours(const SDL_Rect* clip) {
    // SDL gives the pitch in bytes and Frame is given it in 32-bit pixels, hence the division by
    // 4.
    engine::raster::Frame frame{static_cast<std::uint32_t*>(ourFrame->pixels), ourFrame->pitch / 4, {0, 0, kWidth, kHeight}};
    // A clip may stick out of the frame: someClip() can start at x 99 and be 109 wide, ending at
    // 208 of 200. The intersection keeps the area within the pixels that exist.
    if (clip) SDL_IntersectRect(&frame.area, clip, &frame.area);
    return frame;
  }
  int differing() {
    // SDL may still hold the draws in its queue; without the flush the comparison could read
    // pixels it has not drawn yet.
    SDL_RenderFlush(sdl);
    int count = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) count += pixel(sdlFrame, x, y) != pixel(ourFrame, x, y);
    return count;
  }
  static std::uint32_t& pixel(SDL_Surface* s, int x, int y) {
    // Rows are stepped in bytes by the pitch, which may be more than the width times 4; only then
    // is x counted in pixels.
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch)[x];
  }
  // A coordinate up to limit: whole, half or anywhere between pixels.
  float coordinate(float limit) {
    // The whole and half values put corners and edges exactly on pixel borders and centres, where
    // a rounding or tie rule that differs from SDL's shows up. Purely random values would hardly
    // ever land there.
    std::uniform_real_distribution<float> any(0.f, limit);
    switch (random() % 3) {
      case 0: return std::floor(any(random));
      case 1: return std::floor(any(random)) + 0.5f;
      default: return any(random);
    }
  }
  SDL_Rect someClip() { return {int(random() % 100), int(random() % 70), 10 + int(random() % 100), 10 + int(random() % 80)}; }

  // The seed is fixed and each test gets a fresh fixture, so a batch number in a failure message
  // leads to the same shapes on the next run. Adding or removing a call to random() changes
  // everything drawn after it.
  std::mt19937 random{2027};
  SDL_Surface* sdlFrame = nullptr;
  SDL_Surface* ourFrame = nullptr;
  SDL_Renderer* sdl = nullptr;
};

// Fans of one colour, opaque or not (thin ones too), and upright rectangles of two triangles
// sharing corners, which SDL fills as rectangles.
TEST_F(SoftwareRasterTest, FlatTrianglesCoverAndBlendThePixelsAsSdlDoes) {
  for (int batch = 0; batch < 400; ++batch) {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (int shape = 0, shapes = 1 + int(random() % 10); shape < shapes; ++shape) {
      // Half the shapes are opaque, three in eight take a random alpha, and one in sixteen each
      // gets exactly 0 or 1, the values at the transparent end that chance would rarely give.
      const Uint8 alpha = random() % 2 ? 0xff : random() % 4 ? Uint8(random()) : random() % 2 ? 0 : 1;
      SDL_Color c = random() % 3 ? SDL_Color{0x99, 0x66, 0x33, alpha}
                                 : SDL_Color{Uint8(random()), Uint8(random()), Uint8(random()), alpha};
      const int base = int(vertices.size());
      if (random() % 4 == 0) {
        // The far corner may lie outside the frame, as x0 just under 200 plus up to 80 reaches
        // almost 280, so rectangles cut by the frame are covered as well.
        float x0 = coordinate(kWidth), y0 = coordinate(kHeight), x1 = x0 + coordinate(80), y1 = y0 + coordinate(60);
        for (SDL_FPoint p : {SDL_FPoint{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}) vertices.push_back({p, c, {}});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
      } else {
        const int triangles = 1 + int(random() % 3);
        // A fan of n triangles needs n + 2 corners: three triangles use corners 0 to 4 as (0,1,2),
        // (0,2,3) and (0,3,4), all sharing the first.
        for (int k = 0; k < triangles + 2; ++k) vertices.push_back({{coordinate(kWidth), coordinate(kHeight)}, c, {}});
        // Puts the fan's second corner 1.5 pixels beside its first, which makes the edge between
        // them steep and many of the first triangles narrow.
        if (batch % 5 == 0) vertices[std::size_t(base + 1)].position.x = vertices[std::size_t(base)].position.x + 1.5f;
        for (int k = 0; k < triangles; ++k) indices.insert(indices.end(), {base, base + 1 + k, base + 2 + k});
      }
    }
    SDL_Rect clip = someClip();
    const SDL_Rect* clipping = batch % 4 == 0 ? &clip : nullptr;
    start(clipping);
    // Without a texture SDL_RenderGeometry blends by the renderer's draw mode, which starts out as
    // no blending at all.
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(sdl, nullptr, vertices.data(), int(vertices.size()), indices.data(), int(indices.size()));
    engine::raster::flatTriangles(ours(clipping), vertices, indices);
    ASSERT_EQ(differing(), 0) << "batch " << batch;
  }
}

// Triangles of a blended picture, white or tinted (alpha too), cut by a clip rect or not.
TEST_F(SoftwareRasterTest, PictureTrianglesBlendAsSdlBlendsThem) {
  for (int batch = 0; batch < 300; ++batch) {
    const int w = 1 + int(random() % 64), h = 1 + int(random() % 64);
    std::vector<std::uint8_t> picture(std::size_t(w * h) * 4);
    for (std::uint8_t& byte : picture) byte = std::uint8_t(random());
    // Alpha is the fourth byte of a pixel, so starting at 3 and stepping by 12 makes every third
    // pixel fully clear or fully solid.
    for (std::size_t i = 3; i < picture.size(); i += 4 * 3) picture[i] = random() % 2 ? 0 : 255;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (int triangle = 0, count = 1 + int(random() % 6); triangle < count; ++triangle) {
      const SDL_Color c = random() % 2 ? SDL_Color{255, 255, 255, 255}
                                       : SDL_Color{Uint8(random()), Uint8(random()), Uint8(random()), Uint8(random())};
      for (int k = 0; k < 3; ++k) {
        indices.push_back(int(vertices.size()));
        // The remainder runs from 0 to 1000, so both ends of the picture, 0 and exactly 1, can
        // occur.
        const float u = float(random() % 1001) / 1000.f, v = float(random() % 1001) / 1000.f;
        vertices.push_back({{coordinate(kWidth), coordinate(kHeight)}, c, {u, v}});
      }
    }
    SDL_Rect clip = someClip();
    const SDL_Rect* clipping = batch % 3 == 0 ? &clip : nullptr;
    start(clipping);
    SDL_Texture* texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    ASSERT_TRUE(texture);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_UpdateTexture(texture, nullptr, picture.data(), w * 4);
    SDL_RenderGeometry(sdl, texture, vertices.data(), int(vertices.size()), indices.data(), int(indices.size()));
    engine::raster::texturedTriangles(ours(clipping), vertices, indices, picture.data(), w, h);
    ASSERT_EQ(differing(), 0) << "batch " << batch;
    SDL_DestroyTexture(texture);
  }
}

// Triangles whose corners all sit on the picture's far edge (its last column, its last row or
// its far corner) read inside the picture: the last column or row, as SDL draws them from
// coordinates in the middle of it (from the edge itself SDL would read past the picture).
TEST_F(SoftwareRasterTest, PictureTrianglesOnTheFarEdgeReadTheLastRowOrColumn) {
  for (int batch = 0; batch < 200; ++batch) {
    const int w = 1 + int(random() % 16), h = 1 + int(random() % 16);
    std::vector<std::uint8_t> picture(std::size_t(w * h) * 4);
    for (std::uint8_t& byte : picture) byte = std::uint8_t(random());
    // Batches go round in threes: remainder 0 pins u to the last column, 1 pins v to the last row,
    // and 2 pins both to the far corner.
    const bool alongU = batch % 3 != 1, alongV = batch % 3 != 0;
    const SDL_Color c = batch % 2 ? SDL_Color{255, 255, 255, 255}
                                  : SDL_Color{Uint8(random()), Uint8(random()), Uint8(random()), Uint8(random())};
    std::vector<SDL_Vertex> edge, middle;
    for (int k = 0; k < 3; ++k) {
      SDL_FPoint uv{float(random() % 1001) / 1000.f, float(random() % 1001) / 1000.f};
      SDL_FPoint mid = uv;
      // For a picture 8 wide, u = 1 scales to 8, one past the last column, while 7.5 / 8 = 0.9375
      // scales to 7.5, the middle of column 7.
      if (alongU) uv.x = 1.f, mid.x = (float(w) - 0.5f) / float(w);
      if (alongV) uv.y = 1.f, mid.y = (float(h) - 0.5f) / float(h);
      const SDL_FPoint at{coordinate(kWidth), coordinate(kHeight)};
      edge.push_back({at, c, uv});
      middle.push_back({at, c, mid});
    }
    const int indices[] = {0, 1, 2};
    start(nullptr);
    SDL_Texture* texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    ASSERT_TRUE(texture);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_UpdateTexture(texture, nullptr, picture.data(), w * 4);
    SDL_RenderGeometry(sdl, texture, middle.data(), 3, indices, 3);
    engine::raster::texturedTriangles(ours(nullptr), edge, indices, picture.data(), w, h);
    ASSERT_EQ(differing(), 0) << "batch " << batch << ", " << w << "x" << h;
    SDL_DestroyTexture(texture);
  }
}

// Translucent pictures drawn larger and smaller than they are, from part of the picture.
TEST_F(SoftwareRasterTest, StretchedPicturesBlendAsSdlBlendsThem) {
  for (int copy = 0; copy < 200; ++copy) {
    const int w = 1 + int(random() % 120), h = 1 + int(random() % 120), margin = 8;
    // The offset is at most 7 and the picture is 8 larger each way than the source, so the source
    // rectangle lies inside it.
    const SDL_Rect source{int(random() % margin), int(random() % margin), w, h};
    SDL_Rect destination{0, 0, 1 + int(random() % (kWidth - 1)), 1 + int(random() % (kHeight - 1))};
    // Keeps the whole destination on the frame: one 150 wide starts at 0 to 50.
    destination.x = int(random() % std::uint32_t(kWidth - destination.w + 1));
    destination.y = int(random() % std::uint32_t(kHeight - destination.h + 1));
    if (destination.w == w && destination.h == h) continue;  // not stretched: SDL's own blit draws it
    const int pitch = w + margin;
    std::vector<std::uint8_t> picture(std::size_t(pitch * (h + margin)) * 4);
    for (std::uint8_t& byte : picture) byte = std::uint8_t(random());
    for (std::size_t i = 3; i < picture.size(); i += 4 * 5) picture[i] = random() % 2 ? 0 : 255;  // some clear, some solid
    start(nullptr);
    SDL_Texture* texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pitch, h + margin);
    ASSERT_TRUE(texture);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_UpdateTexture(texture, nullptr, picture.data(), pitch * 4);
    SDL_RenderCopy(sdl, texture, &source, &destination);
    // The pitch is in pixels here, whereas SDL_UpdateTexture above takes it in bytes.
    engine::raster::blendScaled(ours(nullptr), picture.data(), pitch, source, destination);
    EXPECT_EQ(differing(), 0) << w << "x" << h << " over " << destination.w << "x" << destination.h;
    SDL_DestroyTexture(texture);
  }
}

}  // namespace
