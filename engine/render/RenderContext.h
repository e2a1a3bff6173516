#pragma once

// 2D drawing for whatever paints after the world (the UI toolkit, debug overlays).
//
// Coordinates are screen pixels with the origin at the bottom left and y growing upward, the
// same as Input's touch positions and Camera::worldToScreenPoint. Texture rects are texture
// pixels, also from the bottom left; an empty source rect means the whole texture. Colours are
// 0..1 and tint the texture (or are the fill when there is none); alpha blends.
//
// Draw calls take effect in call order, each over what came before. Textures are opaque handles
// (engine::Texture); a context uploads each one on first use and again when its pixels change,
// so a text label can rasterize into Texture::fromPixels and draw that like any picture.
//
// Pairs of triangles that make an axis-aligned rect (images, fills, text blocks) go through SDL's
// blit and fill paths, which the software renderer runs many times faster than triangles; other
// triangles are cut to the frame first, and a vertex that is not a finite number drops its
// triangle, so no broken layout makes SDL work through a surface larger than the frame.
//
// A context is valid only during the call that hands it out (Renderer's overlay passes).

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/PixelRect.h"

namespace engine {

class Texture;
class TextureCache;

// One corner of a triangle: screen position, colour, texture coordinate (0..1, v from the bottom).
struct Vertex2D {
  Vector2 position;
  Color color = Color::white();
  Vector2 uv;
};

// Which part of a rect a radial fill shows: a sweep around centre (0..1 inside the rect) from
// startDegrees (0 = pointing right, 90 = up) over sweepDegrees (positive counter-clockwise,
// negative clockwise). A full 360 sweep from the centre is a clock fill; a 90 sweep from a
// corner a quarter fill.
struct RadialFill {
  Vector2 centre{0.5f, 0.5f};
  float startDegrees = 90.f;
  float sweepDegrees = -360.f;
};

// Two triangles over quad corners listed bottom left, bottom right, top right, top left.
inline constexpr std::uint32_t kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

class RenderContext {
 public:
  struct Backend;

  explicit RenderContext(std::unique_ptr<Backend> backend);
  ~RenderContext();
  RenderContext(const RenderContext&) = delete;
  RenderContext& operator=(const RenderContext&) = delete;

  // Size of the frame being drawn, in pixels.
  int width() const;
  int height() const;

  // The content picture cache, when the app gave the renderer one (null in bare tests).
  TextureCache* textures() const { return _textures; }
  void setTextures(TextureCache* textures) { _textures = textures; }

  void fillRect(PixelRect rect, Color color);
  // source is in texture pixels; empty for the whole texture. flipX/flipY mirror the picture.
  void drawTexture(const Texture& texture, PixelRect destination, Color tint = Color::white(),
                   PixelRect source = {}, bool flipX = false, bool flipY = false);
  // The part of a (textured or plain) rect a radial fill shows; amount of the sweep in 0..1.
  void drawRadialFill(const Texture* texture, PixelRect destination, PixelRect source, Color tint, RadialFill fill,
                      float amount);
  // Any triangles: three indices a triangle into vertices; texture may be null.
  void drawTriangles(const Texture* texture, std::span<const Vertex2D> vertices, std::span<const std::uint32_t> indices);

  // Later draws only touch pixels inside rect (masks, scroll views); nullopt draws everywhere.
  void setClipRect(std::optional<PixelRect> rect);

  // Clears the whole frame (cameras use this; overlays normally do not).
  void clear(Color color);

  Backend& backend() { return *_backend; }

 private:
  std::unique_ptr<Backend> _backend;
  TextureCache* _textures = nullptr;
};

}  // namespace engine
