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
// Callers flush SDL's queued commands before drawing here.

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
