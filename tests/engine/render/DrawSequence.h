#pragma once

// Whole sequences of RenderContext draws made from a stream of bytes (random ones in the tests,
// the fuzzer's input in tests/fuzz), drawn into a fresh headless frame either with the context's
// own drawing into that frame or with SDL alone. The two must give the same bytes: the direct
// paths only stand in for SDL's slow ones.
//
// The draws are the ones the direct paths and SDL's fast paths split on: tinted and untinted
// pictures drawn at their own size, stretched, mirrored, from part of the picture and mostly off
// the frame; fans of a picture or of colour cut by the frame's edges; texture coordinates exactly
// on 0 and 1, triangles whose corners all sit on one row or column of the picture; radial fills;
// fills; clip rects; and the same few pictures reused all along.

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Texture.h"

namespace test {

// The bytes one by one, then zeros.
class ByteStream {
 public:
  explicit ByteStream(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}
  std::uint8_t next() { return _at < _bytes.size() ? _bytes[_at++] : 0; }
  int below(int limit) { return (limit <= 256 ? int(next()) : int(next() | next() << 8)) % limit; }
  bool empty() const { return _at >= _bytes.size(); }

 private:
  std::span<const std::uint8_t> _bytes;
  std::size_t _at = 0;
};

struct SequenceDraw {
  enum class Kind { Picture, Triangles, RadialFill, Fill, Clip } kind = Kind::Fill;
  int picture = -1;  // index into the sequence's pictures; -1 for none
  engine::PixelRect rect;
  engine::PixelRect source;
  engine::Color color = engine::Color::white();
  bool flipX = false, flipY = false;
  std::vector<engine::Vertex2D> vertices;
  std::vector<std::uint32_t> indices;
  engine::RadialFill fill;
  float amount = 1.f;
  std::optional<engine::PixelRect> clip;
};

struct DrawSequence {
  static constexpr int kWidth = 48, kHeight = 40;
  engine::Color background;
  std::vector<std::shared_ptr<engine::Texture>> pictures;
  std::vector<SequenceDraw> draws;
};

namespace sequence_detail {

inline engine::Color colorFrom(ByteStream& in) {
  auto channel = [&] { return float(in.next()) / 255.f; };
  return {channel(), channel(), channel(), channel()};
}

// Mostly plain white, opaque tints and translucent ones.
inline engine::Color tintFrom(ByteStream& in) {
  switch (in.below(4)) {
    case 0: return engine::Color::white();
    case 1: {
      engine::Color c = colorFrom(in);
      c.a = 1.f;
      return c;
    }
    default: return colorFrom(in);
  }
}

// Whole, half or any sixteenth of a pixel, from a margin off the frame's near side to one past its far side.
inline float coordinate(ByteStream& in, int limit) {
  const float whole = float(in.below(limit + 2 * 16) - 16);
  switch (in.below(3)) {
    case 0: return whole;
    case 1: return whole + 0.5f;
    default: return whole + float(in.below(16)) / 16.f;
  }
}

// On an edge of the picture, on a texel's edge, or anywhere.
inline float textureCoordinate(ByteStream& in, int size) {
  switch (in.below(4)) {
    case 0: return 0.f;
    case 1: return 1.f;
    case 2: return float(in.below(size + 1)) / float(size);
    default: return float(in.below(1001)) / 1000.f;
  }
}

// Its texels come from a generator the stream seeds, so a picture costs the stream a few bytes.
inline std::shared_ptr<engine::Texture> pictureFrom(ByteStream& in) {
  const int w = 1 + in.below(12), h = 1 + in.below(12);
  const int style = in.below(4);
  std::minstd_rand texels(std::uint32_t(in.next() | in.next() << 8) + 1u);
  const std::uint8_t one[4] = {in.next(), in.next(), in.next(), in.next()};
  std::vector<std::uint8_t> rgba;
  for (int i = 0; i < w * h; ++i) {
    std::uint8_t texel[4];
    for (std::uint8_t& channel : texel) channel = std::uint8_t(texels() >> 8);
    if (style == 1) texel[3] = 255;                       // opaque
    if (style == 2) texel[3] = texel[3] < 128 ? 0 : 255;  // clear or solid
    if (style == 3) std::copy(one, one + 4, texel);       // one colour
    rgba.insert(rgba.end(), texel, texel + 4);
  }
  return engine::Texture::fromPixels(w, h, rgba);
}

}  // namespace sequence_detail

inline DrawSequence makeSequence(ByteStream& in) {
  using namespace sequence_detail;
  using Kind = SequenceDraw::Kind;
  constexpr int W = DrawSequence::kWidth, H = DrawSequence::kHeight;
  DrawSequence s;
  s.background = colorFrom(in);
  for (int i = 0, count = 1 + in.below(3); i < count; ++i) s.pictures.push_back(pictureFrom(in));
  for (int i = 0, count = 1 + in.below(12); i < count && !in.empty(); ++i) {
    SequenceDraw d;
    const int choice = in.below(12);
    d.picture = in.below(int(s.pictures.size()) + 1) - 1;
    const engine::Texture* picture = d.picture >= 0 ? s.pictures[std::size_t(d.picture)].get() : nullptr;
    const int pw = picture ? picture->width() : 1, ph = picture ? picture->height() : 1;
    d.color = tintFrom(in);
    if (choice < 4) {
      d.kind = picture ? Kind::Picture : Kind::Fill;
      const bool ownSize = in.below(2) == 0;
      d.rect = {coordinate(in, W), coordinate(in, H), ownSize ? float(pw) : 1.f + coordinate(in, W),
                ownSize ? float(ph) : 1.f + coordinate(in, H)};
      if (in.below(4) == 0) {
        const int x = in.below(pw), y = in.below(ph);
        d.source = {float(x), float(y), float(1 + in.below(pw - x)), float(1 + in.below(ph - y))};
      }
      d.flipX = in.below(6) == 0;
      d.flipY = in.below(6) == 0;
    } else if (choice < 9) {
      // A fan of corners anywhere, or a triangle or two on one row or column of the picture.
      d.kind = Kind::Triangles;
      const bool onOneLine = choice >= 7;
      const bool oneColour = in.below(4) != 0;
      const int corners = 3 + in.below(4);
      const int axis = in.below(2);
      const float line = in.below(2) ? 1.f : in.below(2) ? 0.f : textureCoordinate(in, axis ? ph : pw);
      for (int k = 0; k < corners; ++k) {
        engine::Vertex2D v{{coordinate(in, W), coordinate(in, H)}, oneColour ? d.color : tintFrom(in),
                           {textureCoordinate(in, pw), textureCoordinate(in, ph)}};
        if (onOneLine) (axis ? v.uv.y : v.uv.x) = line;
        d.vertices.push_back(v);
      }
      for (std::uint32_t k = 1; k + 1 < std::uint32_t(corners); ++k) d.indices.insert(d.indices.end(), {0u, k, k + 1});
      if (in.below(3) == 0)  // the same corners again as triangles of their own
        for (std::uint32_t k = 0; k + 2 < std::uint32_t(corners); k += 3) d.indices.insert(d.indices.end(), {k, k + 1, k + 2});
    } else if (choice < 10) {
      d.kind = Kind::RadialFill;
      d.rect = {coordinate(in, W), coordinate(in, H), 1.f + coordinate(in, W), 1.f + coordinate(in, H)};
      d.fill = {{float(in.below(5)) / 4.f, float(in.below(5)) / 4.f}, float(in.below(8) * 45), in.below(2) ? -360.f : 90.f};
      d.amount = float(in.below(9)) / 8.f;
    } else if (choice < 11) {
      d.kind = Kind::Fill;
      d.picture = -1;
      d.rect = {coordinate(in, W), coordinate(in, H), coordinate(in, W), coordinate(in, H)};
    } else {
      d.kind = Kind::Clip;
      if (in.below(3)) d.clip = engine::PixelRect{coordinate(in, W), coordinate(in, H), coordinate(in, W), coordinate(in, H)};
    }
    s.draws.push_back(std::move(d));
  }
  return s;
}

inline void drawSequence(const DrawSequence& s, engine::RenderContext& context) {
  using Kind = SequenceDraw::Kind;
  context.clear(s.background);
  for (const SequenceDraw& d : s.draws) {
    const engine::Texture* picture = d.picture >= 0 ? s.pictures[std::size_t(d.picture)].get() : nullptr;
    switch (d.kind) {
      case Kind::Picture: context.drawTexture(*picture, d.rect, d.color, d.source, d.flipX, d.flipY); break;
      case Kind::Triangles: context.drawTriangles(picture, d.vertices, d.indices); break;
      case Kind::RadialFill: context.drawRadialFill(picture, d.rect, d.source, d.color, d.fill, d.amount); break;
      case Kind::Fill: context.fillRect(d.rect, d.color); break;
      case Kind::Clip: context.setClipRect(d.clip); break;
    }
  }
}

// A headless frame with its own SDL software renderer, drawn the way Renderer draws overlays;
// direct false leaves every pixel to SDL.
class SequenceFrame {
 public:
  SequenceFrame(int width, int height, bool direct) {
    _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    _sdl = _surface ? SDL_CreateSoftwareRenderer(_surface) : nullptr;
    if (!_sdl) return;
    SDL_SetRenderDrawBlendMode(_sdl, SDL_BLENDMODE_BLEND);
    auto backend = std::make_unique<engine::RenderContext::Backend>(_sdl);
    backend->frameSurface = direct ? _surface : nullptr;
    backend->width = width;
    backend->height = height;
    _context = std::make_unique<engine::RenderContext>(std::move(backend));
  }
  ~SequenceFrame() {
    _context.reset();
    if (_sdl) SDL_DestroyRenderer(_sdl);
    if (_surface) SDL_FreeSurface(_surface);
  }
  SequenceFrame(const SequenceFrame&) = delete;
  SequenceFrame& operator=(const SequenceFrame&) = delete;

  bool ready() const { return _context != nullptr; }
  engine::RenderContext& context() { return *_context; }

  // RGBA bytes, rows from the top, of everything drawn so far.
  std::vector<std::uint8_t> pixels() {
    SDL_RenderFlush(_sdl);
    std::vector<std::uint8_t> out;
    for (int y = 0; y < _surface->h; ++y) {
      const auto* row = static_cast<const std::uint8_t*>(_surface->pixels) + std::ptrdiff_t(y) * _surface->pitch;
      out.insert(out.end(), row, row + _surface->w * 4);
    }
    return out;
  }

 private:
  SDL_Surface* _surface = nullptr;
  SDL_Renderer* _sdl = nullptr;
  std::unique_ptr<engine::RenderContext> _context;
};

// The sequence drawn into a fresh frame; empty when SDL cannot make one.
inline std::vector<std::uint8_t> drawnFrame(const DrawSequence& s, bool direct) {
  SequenceFrame frame(DrawSequence::kWidth, DrawSequence::kHeight, direct);
  if (!frame.ready()) return {};
  drawSequence(s, frame.context());
  return frame.pixels();
}

}  // namespace test
