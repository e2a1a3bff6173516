/*
 * Carries the UI's drawing into a RenderContext. paint holds the context while drawCanvases runs
 * with this object as the painter; outside that time drawSprite and drawBitmap return without
 * drawing. Both convert their vertices with toVertices and end in drawTriangles. Bitmap textures
 * are kept between passes under the bitmap's address and stamped with the pass number.
 */
#include "engine/render/RenderUiPainter.h"

#include <vector>

#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteAsset.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiDrawing.h"

namespace engine {

namespace {

// UI coordinates over the picture become texture coordinates over the whole texture.
std::vector<Vertex2D> toVertices(std::span<const UiVertex> vertices, Color color, PixelRect source,
                                 const Texture* texture) {
  Vector2 scale{1.f, 1.f};
  Vector2 offset;
  if (texture && !source.empty() && texture->width() > 0 && texture->height() > 0) {
    float w = float(texture->width());
    float h = float(texture->height());
    // In a 64-wide texture, a source 16 wide at x 32 sends u = 1 to 0.5 + 0.25 = 0.75.
    scale = {source.width / w, source.height / h};
    offset = {source.x / w, source.y / h};
  }
  std::vector<Vertex2D> out;
  out.reserve(vertices.size());
  for (const UiVertex& v : vertices)
    out.push_back({v.position, color, {offset.x + v.uv.x * scale.x, offset.y + v.uv.y * scale.y}});
  return out;
}

}  // namespace

void RenderUiPainter::paint(RenderContext& context) {
  _context = &context;
  ++_pass;
  drawCanvases(*this);
  // Has to follow the drawing, which stamps the entries still in use. The addresses serve only as
  // keys and are not followed here.
  std::erase_if(_bitmaps, [&](const auto& entry) { return entry.second.pass != _pass; });
  _context = nullptr;
}

void RenderUiPainter::drawSprite(const UiSprite* sprite, std::span<const UiVertex> vertices,
                                 std::span<const std::uint32_t> indices, Color color) {
  if (!_context) return;
  const auto* asset = dynamic_cast<const SpriteAsset*>(sprite);
  const Texture* texture = asset ? asset->resolve(_context->textures()) : nullptr;
  // A sprite whose picture is missing draws as its plain colour, like an image without one.
  PixelRect source = asset ? asset->sprite().sourceRect() : PixelRect{};
  _context->drawTriangles(texture, toVertices(vertices, color, source, texture), indices);
}

void RenderUiPainter::drawBitmap(const UiBitmap& bitmap, std::span<const UiVertex> vertices,
                                 std::span<const std::uint32_t> indices, Color color) {
  if (!_context || bitmap.width <= 0 || bitmap.height <= 0) return;
  BitmapTexture& entry = _bitmaps[&bitmap];
  entry.pass = _pass;
  bool sameSize = entry.texture && entry.texture->width() == bitmap.width && entry.texture->height() == bitmap.height;
  if (!sameSize) {
    entry.texture = Texture::fromPixels(bitmap.width, bitmap.height, bitmap.rgba);
    entry.version = bitmap.version;
  } else if (entry.version != bitmap.version) {
    // Refilling the same texture keeps its id, so the context can reuse its upload.
    entry.texture->setPixels(bitmap.width, bitmap.height, bitmap.rgba);
    entry.version = bitmap.version;
  }
  // An entry left without a texture fails the size test next time, so the next draw tries again.
  if (!entry.texture) return;
  _context->drawTriangles(entry.texture.get(), toVertices(vertices, color, {}, nullptr), indices);
}

int addUiOverlayPass(Renderer& renderer, RenderUiPainter& painter) {
  // The painter is captured by reference and must outlive the pass.
  return renderer.addOverlayPass([&painter](RenderContext& context) { painter.paint(context); });
}

}  // namespace engine
