/*
 * Turns painting into data: both overrides append one Call to calls in draw order, so a test can
 * inspect the geometry after paint returns. The spans are copied into vectors because they may
 * refer to buffers that end with the call, while sprite stays a borrowed pointer.
 */
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/ui/UiPainter.h"

namespace test {

// Keeps every draw call, for tests that check what the UI would draw.
class RecordingPainter : public engine::UiPainter {
 public:
  struct Call {
    const engine::UiSprite* sprite = nullptr;
    bool bitmap = false;
    int bitmapWidth = 0;
    int opaquePixels = 0;
    std::vector<engine::UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    engine::Color color;
  };

  void drawSprite(const engine::UiSprite* sprite, std::span<const engine::UiVertex> vertices,
                  std::span<const std::uint32_t> indices, engine::Color color) override {
    calls.push_back({sprite, false, 0, 0, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}, color});
  }
  void drawBitmap(const engine::UiBitmap& bitmap, std::span<const engine::UiVertex> vertices,
                  std::span<const std::uint32_t> indices, engine::Color color) override {
    int opaque = 0;
    // Starts at byte 3 and steps by 4 to read the alpha of each RGBA pixel; 129 counts as opaque,
    // 128 does not.
    for (std::size_t i = 3; i < bitmap.rgba.size(); i += 4) opaque += bitmap.rgba[i] > 128;
    calls.push_back({nullptr, true, bitmap.width, opaque, {vertices.begin(), vertices.end()},
                     {indices.begin(), indices.end()}, color});
  }

  std::vector<Call> calls;
};

}  // namespace test
