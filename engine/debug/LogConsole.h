#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/services/Log.h"

namespace engine {

// The in-game log console: the log's ring buffer in a debug window, one colour per level,
// narrowed by a filter text. Hidden until toggled.
class LogConsole {
 public:
  static constexpr std::size_t kFilterCapacity = 128;

  bool visible() const { return _visible; }
  void setVisible(bool visible) { _visible = visible; }
  void toggle() { _visible = !_visible; }

  // Lines containing the text, in any case, are shown; an empty filter shows every line.
  // Longer texts are cut to what the filter field holds.
  void setFilter(std::string_view text);
  std::string_view filter() const { return _filter.data(); }

  // What the window lists now: the log's lines passing the filter, oldest first.
  std::vector<LogEntry> visibleLines() const;

  // Builds the window into the current Dear ImGui frame; nothing while hidden.
  void draw();

 private:
  bool _visible = false;
  std::array<char, kFilterCapacity> _filter{};  // edited in place by the filter field
  std::uint64_t _newestShown = 0;               // to follow new lines to the bottom
};

}  // namespace engine
