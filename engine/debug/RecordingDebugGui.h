#pragma once

#include <vector>

#include "engine/debug/DebugGui.h"
#include "engine/debug/LogConsole.h"

namespace engine {

// Keeps every draw call, for tests, and has a log console as a windowed run's GUI does.
class RecordingDebugGui : public DebugGui {
 public:
  struct Draw {
    Rect box;
    const Texture* texture = nullptr;
    Color tint;
  };

  void drawTexture(const Rect& box, const Texture* texture, Color tint) override { _draws.push_back({box, texture, tint}); }
  LogConsole* logConsole() override { return &_console; }

  const std::vector<Draw>& draws() const { return _draws; }
  void clear() { _draws.clear(); }

 private:
  std::vector<Draw> _draws;
  LogConsole _console;
};

}  // namespace engine
