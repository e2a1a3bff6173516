#include "engine/render/SoftwareRaster.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace engine::raster {

namespace {

// x / 255 for x <= 255 * 255, as SDL divides.
constexpr std::uint32_t divide255(std::uint32_t x) { return (x + 1u + (x >> 8)) >> 8; }

// d * keep / 255 for every channel of a pixel, two channels a multiply.
inline std::uint32_t scaled(std::uint32_t d, std::uint32_t keep) {
  const std::uint32_t rb = (d & 0x00FF00FFu) * keep, ga = ((d >> 8) & 0x00FF00FFu) * keep;
  const std::uint32_t rbOut = ((rb + 0x00010001u + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  const std::uint32_t gaOut = ((ga + 0x00010001u + ((ga >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  return rbOut | gaOut << 8;
}

// SDL's blend of a source of alpha a: each colour channel c * a / 255 + d * (255 - a) / 255,
// alpha a + d * (255 - a) / 255. add is the first part of every channel.
inline std::uint32_t premultiplied(std::uint32_t rgba) {
  const std::uint32_t a = rgba >> 24;
  return (scaled(rgba, a) & 0x00FFFFFFu) | a << 24;
}

std::uint32_t* row(const Frame& frame, int y) { return frame.pixels + std::ptrdiff_t(y) * frame.pitch; }

// ---- triangles, as SDL_SW_FillTriangle finds their pixels: corners on whole pixels, in fixed
// point with one bit below the pixel, pixel centres tested against the three edges.
struct Point {
  long long x, y;
};

long long cross(Point a, Point b, long long cx, long long cy) { return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x); }

bool topLeft(Point a, Point b, bool clockwise) {
  if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
  return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

long long floorDiv(long long a, long long b) {
  long long q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

void fillRect(const Frame& frame, SDL_Rect rect, std::uint32_t rgba) {
  if (!SDL_IntersectRect(&rect, &frame.area, &rect)) return;
  for (int y = rect.y; y < rect.y + rect.h; ++y) std::fill_n(row(frame, y) + rect.x, rect.w, rgba);
}


// SDL's blend of a translucent triangle (drawn into a picture of its bounds, then blitted):
// each channel c * a / 256 + d * (255 - a) / 256, rounded down apart, alpha as if c were 255.
// add holds the first part of every channel.
inline std::uint32_t triangleAdd(std::uint32_t rgba) {
  const std::uint32_t a = rgba >> 24;
  std::uint32_t add = ((255u * a) >> 8) << 24;
  for (int shift = 0; shift < 24; shift += 8) add |= ((((rgba >> shift) & 0xFFu) * a) >> 8) << shift;
  return add;
}
inline std::uint32_t blendTriangle(std::uint32_t d, std::uint32_t add, std::uint32_t keep) {
  const std::uint32_t rb = (((d & 0x00FF00FFu) * keep) >> 8) & 0x00FF00FFu;
  const std::uint32_t ga = ((((d >> 8) & 0x00FF00FFu) * keep) >> 8) & 0x00FF00FFu;
  return (rb | ga << 8) + add;
}

// The pixels of a triangle, as SDL_SW_FillTriangle and SDL_SW_BlitTriangle find them, row by
// row: span(line, from, to, weights) for the pixels [from, to) of a row, where weights are the
// three edge values at the row's first pixel and the steps they grow by along it (each corner's
// weight, in twice the triangle's area, the area being given too).
struct Weights {
  std::array<long long, 3> at;
  std::array<long long, 3> step;
  long long area;
};

template <class Span>
void triangleSpans(const Frame& frame, const std::array<const SDL_Vertex*, 3>& corners, Span span) {
  std::array<Point, 3> d;
  for (std::size_t i = 0; i < 3; ++i)
    d[i] = {(long long)(int(corners[i]->position.x)) * 2, (long long)(int(corners[i]->position.y)) * 2};
  const long long area = cross(d[0], d[1], d[2].x, d[2].y);
  if (area == 0) return;
  const long long minX = std::min({d[0].x, d[1].x, d[2].x}), maxX = std::max({d[0].x, d[1].x, d[2].x});
  const long long minY = std::min({d[0].y, d[1].y, d[2].y}), maxY = std::max({d[0].y, d[1].y, d[2].y});
  SDL_Rect bounds{int(minX >> 1), int(minY >> 1), int((maxX - minX) >> 1), int((maxY - minY) >> 1)};
  if (!SDL_IntersectRect(&bounds, &frame.area, &bounds)) return;
  const bool clockwise = area > 0;
  const int sign = clockwise ? 1 : -1;
  // Edge i is the one facing corner i; its value grows by step along a row, by rowStep a row.
  const std::array<std::array<std::size_t, 2>, 3> edges{{{1, 2}, {2, 0}, {0, 1}}};
  Weights weights{{}, {}, sign * area};
  std::array<long long, 3> rowStep;
  std::array<int, 3> bias;
  const long long cx = bounds.x * 2LL + 1, cy = bounds.y * 2LL + 1;  // the first pixel's centre
  for (std::size_t i = 0; i < 3; ++i) {
    const Point a = d[edges[i][0]], b = d[edges[i][1]];
    weights.step[i] = sign * (a.y - b.y) * 2;
    rowStep[i] = sign * (b.x - a.x) * 2;
    weights.at[i] = sign * cross(a, b, cx, cy);
    bias[i] = topLeft(a, b, clockwise) ? 0 : -1;
  }
  for (int y = 0; y < bounds.h; ++y) {
    long long from = 0, to = bounds.w;
    for (std::size_t i = 0; i < 3; ++i) {
      const long long v = weights.at[i] + bias[i];  // inside where v + x * step >= 0
      const long long step = weights.step[i];
      if (step == 0) {
        if (v < 0) to = 0;
      } else if (step > 0) {
        from = std::max(from, -floorDiv(v, step));
      } else {
        to = std::min(to, floorDiv(v, -step) + 1);
      }
    }
    if (from < to) span(row(frame, bounds.y + y) + bounds.x, from, to, weights);
    for (std::size_t i = 0; i < 3; ++i) weights.at[i] += rowStep[i];
  }
}

void triangle(const Frame& frame, const std::array<const SDL_Vertex*, 3>& corners) {
  const std::uint32_t color = packed(corners[0]->color);
  const std::uint32_t alpha = color >> 24;
  if (alpha == 0) return;
  const std::uint32_t add = triangleAdd(color), keep = 255u - alpha;
  triangleSpans(frame, corners, [&](std::uint32_t* line, long long from, long long to, const Weights&) {
    if (alpha == 255) {
      std::fill(line + from, line + to, color);
    } else {
      for (long long x = from; x < to; ++x) line[x] = blendTriangle(line[x], add, keep);
    }
  });
}

bool sameColor(SDL_Color a, SDL_Color b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

void blendFill(const Frame& frame, SDL_Rect rect, std::uint32_t rgba) {
  if (!SDL_IntersectRect(&rect, &frame.area, &rect)) return;
  // Byte by byte, in blocks the compiler turns into vector code (a full-screen dim is 8 MB).
  constexpr int kBlock = 64;
  const std::uint32_t add = premultiplied(rgba);
  const std::uint16_t keep = std::uint16_t(255u - (rgba >> 24));
  std::array<std::uint8_t, kBlock> adds;
  for (std::size_t i = 0; i < adds.size(); ++i) adds[i] = std::uint8_t(add >> (8 * (i % 4)));
  auto blend = [keep](std::uint8_t d, std::uint8_t a) {
    return std::uint8_t(divide255(std::uint32_t(d) * keep) + a);
  };
  for (int y = rect.y; y < rect.y + rect.h; ++y) {
    auto* bytes = reinterpret_cast<std::uint8_t*>(row(frame, y) + rect.x);
    const int count = rect.w * 4;
    int i = 0;
    for (; i + kBlock <= count; i += kBlock)
      for (int k = 0; k < kBlock; ++k) bytes[i + k] = blend(bytes[i + k], adds[std::size_t(k)]);
    for (; i < count; ++i) bytes[i] = blend(bytes[i], adds[std::size_t(i % 4)]);
  }
}

void flatTriangles(const Frame& frame, std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
  // SDL's walk: a triangle waits for the next; when the two share two corners and make an
  // upright rectangle of one colour, the rectangle is filled from its corners' whole pixels.
  std::array<int, 3> held{-1, -1, -1};
  auto draw = [&](const std::array<int, 3>& k) {
    triangle(frame, {&vertices[std::size_t(k[0])], &vertices[std::size_t(k[1])], &vertices[std::size_t(k[2])]});
  };
  auto x = [&](int k) { return vertices[std::size_t(k)].position.x; };
  auto y = [&](int k) { return vertices[std::size_t(k)].position.y; };
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const std::array<int, 3> k{indices[i], indices[i + 1], indices[i + 2]};
    if (held[0] == -1) {
      held = k;
      continue;
    }
    int shared = 0;
    for (int p : held) shared += p == k[0] || p == k[1] || p == k[2];
    bool rectangle = shared == 2;
    int topLeftCorner = -1, bottomRight = -1;
    if (rectangle) {
      auto first = [&](int a, int b, int c, auto&& before) {
        if (before(a, b)) return before(a, c) ? a : c;
        return before(b, c) ? b : c;
      };
      topLeftCorner = first(k[0], k[1], k[2], [&](int a, int b) { return x(a) <= x(b) && y(a) <= y(b); });
      bottomRight = first(k[0], k[1], k[2], [&](int a, int b) { return x(a) >= x(b) && y(a) >= y(b); });
      auto third = [&](const std::array<int, 3>& t) {
        for (int c : t)
          if (c != topLeftCorner && c != bottomRight) return c;
        return t[2];
      };
      auto cornerOfRect = [&](int c) {
        return (x(topLeftCorner) == x(c) && y(bottomRight) == y(c)) || (y(topLeftCorner) == y(c) && x(bottomRight) == x(c));
      };
      const int c = third(k), c2 = third(held);
      const SDL_Color colour = vertices[std::size_t(topLeftCorner)].color;
      rectangle = cornerOfRect(c) && cornerOfRect(c2) && sameColor(colour, vertices[std::size_t(bottomRight)].color) &&
                  sameColor(colour, vertices[std::size_t(c)].color) && sameColor(colour, vertices[std::size_t(c2)].color);
    }
    if (rectangle) {
      const float w = x(bottomRight) - x(topLeftCorner), h = y(bottomRight) - y(topLeftCorner);
      const SDL_Rect box{int(x(topLeftCorner)), int(y(topLeftCorner)), std::max(int(w), 1), std::max(int(h), 1)};
      const std::uint32_t color = packed(vertices[std::size_t(k[0])].color);
      if (w != 0.f && h != 0.f) (color >> 24 == 255 ? fillRect : blendFill)(frame, box, color);
      held[0] = -1;
    } else {
      draw(held);
      held = k;
    }
  }
  if (held[0] != -1) draw(held);
}

void texturedTriangles(const Frame& frame, std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                       const std::uint8_t* picture, int width, int height) {
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const std::array<const SDL_Vertex*, 3> corners{&vertices[std::size_t(indices[i])],
                                                   &vertices[std::size_t(indices[i + 1])],
                                                   &vertices[std::size_t(indices[i + 2])]};
    // Texels as SDL takes them: whole ones, the largest coordinate of each axis one less where
    // the corners differ, as it interpolates up to it included. Where all three sit on the
    // picture's far edge, SDL would read past the picture: they take its last row or column,
    // as they do once RenderContext has moved them there for SDL.
    std::array<Point, 3> texel;
    for (std::size_t k = 0; k < 3; ++k)
      texel[k] = {int(corners[k]->tex_coord.x * float(width)), int(corners[k]->tex_coord.y * float(height))};
    const long long minU = std::min({texel[0].x, texel[1].x, texel[2].x}), maxU = std::max({texel[0].x, texel[1].x, texel[2].x});
    const long long minV = std::min({texel[0].y, texel[1].y, texel[2].y}), maxV = std::max({texel[0].y, texel[1].y, texel[2].y});
    for (Point& t : texel) {
      if ((maxU > minU || maxU >= width) && t.x == maxU) --t.x;
      if ((maxV > minV || maxV >= height) && t.y == maxV) --t.y;
    }
    // SDL's slow blit of a triangle: the texel modulated by the corners' colour, then blended.
    const std::uint32_t tint = packed(corners[0]->color);
    triangleSpans(frame, corners, [&](std::uint32_t* line, long long from, long long to, const Weights& w) {
      for (long long x = from; x < to; ++x) {
        const long long w0 = w.at[0] + x * w.step[0], w1 = w.at[1] + x * w.step[1], w2 = w.at[2] + x * w.step[2];
        const long long u = (w0 * texel[0].x + w1 * texel[1].x + w2 * texel[2].x) / w.area;
        const long long v = (w0 * texel[0].y + w1 * texel[1].y + w2 * texel[2].y) / w.area;
        std::uint32_t source;
        std::memcpy(&source, picture + (v * width + u) * 4, 4);
        if (tint != 0xFFFFFFFFu) source = modulated(source, tint);
        line[x] = scaled(line[x], 255u - (source >> 24)) + premultiplied(source);
      }
    });
  }
}

void blendScaled(const Frame& frame, const std::uint8_t* picture, int picturePitch, SDL_Rect source,
                 SDL_Rect destination) {
  // SDL's nearest texel: 16.16 steps from the middle of the first one. A row's texels are
  // gathered once for every destination row that shows that picture row, and sorted in blocks:
  // a block all clear is skipped, one all solid copied, any other blended byte by byte without
  // branches, which the compiler turns into vector code. Each byte becomes s * a / 255 +
  // d * (255 - a) / 255 with the texel's alpha a, its alpha byte taken as 255 (so alpha comes out
  // a + d * (255 - a) / 255, as SDL's blend gives).
  constexpr std::size_t kBlock = 16;
  enum class Block : std::uint8_t { Clear, Solid, Blend };
  const std::uint64_t stepY = (std::uint64_t(source.h) << 16) / std::uint64_t(destination.h);
  const std::uint64_t stepX = (std::uint64_t(source.w) << 16) / std::uint64_t(destination.w);
  const std::size_t width = std::size_t(destination.w);
  std::vector<std::uint32_t> texels(width), opaque(width), alphas(width);
  std::vector<Block> blocks((width + kBlock - 1) / kBlock);
  std::int64_t gatheredRow = -1;
  std::uint64_t atY = stepY / 2;
  for (int y = 0; y < destination.h; ++y, atY += stepY) {
    if (std::int64_t(atY >> 16) != gatheredRow) {
      gatheredRow = std::int64_t(atY >> 16);
      const std::uint8_t* from = picture + (std::ptrdiff_t(source.y + int(gatheredRow)) * picturePitch + source.x) * 4;
      std::uint64_t atX = stepX / 2;
      for (std::size_t x = 0; x < width; ++x, atX += stepX) {
        std::memcpy(&texels[x], from + (atX >> 16) * 4, 4);
        alphas[x] = (texels[x] >> 24) * 0x01010101u;
        opaque[x] = texels[x] | 0xFF000000u;
      }
      for (std::size_t k = 0; k < blocks.size(); ++k) {
        std::uint32_t any = 0, all = 0xFFFFFFFFu;
        for (std::size_t x = k * kBlock; x < std::min(width, (k + 1) * kBlock); ++x) {
          any |= alphas[x];
          all &= alphas[x];
        }
        blocks[k] = any == 0 ? Block::Clear : all == 0xFFFFFFFFu ? Block::Solid : Block::Blend;
      }
    }
    std::uint32_t* line = row(frame, destination.y + y) + destination.x;
    for (std::size_t k = 0; k < blocks.size(); ++k) {
      const std::size_t start = k * kBlock, count = std::min(kBlock, width - start);
      if (blocks[k] == Block::Solid) std::copy_n(&texels[start], count, line + start);
      if (blocks[k] != Block::Blend) continue;
      auto* d = reinterpret_cast<std::uint8_t*>(line + start);
      const auto* s = reinterpret_cast<const std::uint8_t*>(&opaque[start]);
      const auto* a = reinterpret_cast<const std::uint8_t*>(&alphas[start]);
      for (std::size_t i = 0; i < count * 4; ++i)
        d[i] = std::uint8_t(divide255(std::uint32_t(s[i]) * a[i]) + divide255(std::uint32_t(d[i]) * (255u - a[i])));
    }
  }
}

}  // namespace engine::raster
