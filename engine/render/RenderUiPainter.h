#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/ui/UiPainter.h"

namespace engine {

class RenderContext;
class Renderer;
class Texture;

// Paints the UI through the renderer's 2D context: sprites from SpriteAsset pictures, text
// bitmaps through one texture each, re-uploaded when the bitmap's version moves on.
class RenderUiPainter : public UiPainter {
 public:
  // Draws every root canvas into context; bitmaps not drawn in this pass lose their texture.
  void paint(RenderContext& context);

  void drawSprite(const UiSprite* sprite, std::span<const UiVertex> vertices, std::span<const std::uint32_t> indices,
                  Color color) override;
  void drawBitmap(const UiBitmap& bitmap, std::span<const UiVertex> vertices, std::span<const std::uint32_t> indices,
                  Color color) override;

 private:
  struct BitmapTexture {
    std::shared_ptr<Texture> texture;
    std::uint64_t version = 0;
    std::uint64_t pass = 0;
  };

  RenderContext* _context = nullptr;
  std::map<const UiBitmap*, BitmapTexture> _bitmaps;
  std::uint64_t _pass = 0;
};

// Adds the UI as an overlay pass of renderer (after the world); returns the pass handle.
int addUiOverlayPass(Renderer& renderer, RenderUiPainter& painter);

}  // namespace engine
