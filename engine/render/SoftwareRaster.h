#pragma once

// Inside engine/render only: drawing straight into the headless frame (RGBA32) the few things
// SDL's software renderer does slowly there, byte for byte as SDL would have drawn them, so a
// frame looks the same whichever draws it:
// - translucent fills (SDL's generic per-pixel loop for this pixel layout);
// - triangles of one colour each (SDL walks every pixel of each one's bounds, and blends a
//   translucent one through a temporary picture of them): spans between the edges instead,
//   found by the same half-pixel fixed point and top-left rule, blended as that picture is, and
//   SDL's own turning of two triangles that make an upright rectangle into a rectangle fill;
// - triangles of a picture, blended (SDL's slow per-pixel loop);
// - blended copies of a picture at another size (SDL's nearest-neighbour blending loop).
// Callers flush SDL's queued commands before drawing here. Also the pixel words both this and
// RenderContext work in.

#include <SDL2/SDL.h>

#include <cstdint>
#include <span>

namespace engine::raster {

// The frame's pixels and what of them may change (the frame cut to the clip rect).
struct Frame {
  std::uint32_t* pixels = nullptr;
  int pitch = 0;  // in pixels
  SDL_Rect area{};
};

// RGBA bytes in one word, red lowest, as RGBA32 pixels lie in memory on this machine.
inline std::uint32_t packed(SDL_Color c) {
  return std::uint32_t(c.r) | std::uint32_t(c.g) << 8 | std::uint32_t(c.b) << 16 | std::uint32_t(c.a) << 24;
}
inline SDL_Color unpacked(std::uint32_t v) { return {Uint8(v), Uint8(v >> 8), Uint8(v >> 16), Uint8(v >> 24)}; }

// Channel by channel, as SDL's colour modulation multiplies.
inline std::uint32_t modulated(std::uint32_t pixel, std::uint32_t tint) {
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8)
    out |= (((pixel >> shift) & 0xFFu) * ((tint >> shift) & 0xFFu) / 255u) << shift;
  return out;
}

// Blends one colour (RGBA bytes, red lowest) over rect, every channel alpha included.
void blendFill(const Frame& frame, SDL_Rect rect, std::uint32_t rgba);

// Triangles (three indices each) whose three corners share one colour, opaque or not.
void flatTriangles(const Frame& frame, std::span<const SDL_Vertex> vertices, std::span<const int> indices);

// Triangles (three indices each) of a picture (RGBA bytes, rows from the top) blended, each
// modulated by its corners' one colour, as SDL draws them with a blended texture. Two triangles
// in a row must not share two corners (SDL would take them as a rectangle copy).
void texturedTriangles(const Frame& frame, std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                       const std::uint8_t* picture, int width, int height);

// The source rect of a picture (RGBA bytes, rows from the top, picturePitch pixels a row)
// stretched over destination and blended; destination lies inside the frame's area.
void blendScaled(const Frame& frame, const std::uint8_t* picture, int picturePitch, SDL_Rect source,
                 SDL_Rect destination);

}  // namespace engine::raster
