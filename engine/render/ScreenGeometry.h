#pragma once

// Screen-space geometry for RenderContext: quads SDL can blit or fill instead of rasterizing
// triangles, and triangles cut to the frame, so nothing outside it reaches SDL (its software
// rasterizer works through a surface the size of each triangle's bounds).

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/RenderContext.h"

namespace engine {

// Two triangles covering an axis-aligned rectangle once, in one colour, with texture coordinates
// running along the axes (backwards for a mirrored picture).
struct ScreenQuad {
  Vector2 min;  // screen pixels, y up
  Vector2 max;
  Vector2 uvAtMin;
  Vector2 uvAtMax;
  Color color;
};

// The quad two triangles (six indices into vertices, all valid) make, if they make one.
std::optional<ScreenQuad> screenQuad(std::span<const Vertex2D> vertices, std::span<const std::uint32_t, 6> indices);

// Appends what of triangle lies inside 0..size as a fan over new vertices; a triangle with a
// coordinate that is not a finite number is dropped.
void clipTriangle(const std::array<Vertex2D, 3>& triangle, Vector2 size, std::vector<Vertex2D>& vertices,
                  std::vector<std::uint32_t>& indices);

}  // namespace engine
