#pragma once

#include <vector>

#include "engine/debug/DebugGui.h"

namespace engine {

// Keeps every draw call, for tests.
class RecordingDebugGui : public DebugGui {
 public:
  struct Draw {
    Rect box;
    const Texture* texture = nullptr;
    Color tint;
  };

  void drawTexture(const Rect& box, const Texture* texture, Color tint) override { _draws.push_back({box, texture, tint}); }

  const std::vector<Draw>& draws() const { return _draws; }
  void clear() { _draws.clear(); }

 private:
  std::vector<Draw> _draws;
};

}  // namespace engine
