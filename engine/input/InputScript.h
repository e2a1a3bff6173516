#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/input/InputEvent.h"

namespace engine {

// Recorded pointer input replayed frame by frame, so a run can be scripted from outside.
// One action a line: "<frame> <down|move|up> <x> <y>", where frame counts the run's frames from 0
// and x, y are fractions of the screen (0..1, origin top-left). Blank lines and lines starting
// with '#' are skipped. Actions of one frame keep their file order.
class InputScript {
 public:
  struct Action {
    int frame = 0;
    InputEvent::Type type = InputEvent::Type::MouseMove;
    Vector2 at;  // screen fractions, top-left origin
  };

  // Null with `error` naming the source and line for a malformed line.
  static std::optional<InputScript> parse(std::string_view text, std::string_view sourceName, std::string& error);
  // Only a regular file of at most kMaxFileBytes is read: a folder, a FIFO or a device is refused.
  static std::optional<InputScript> load(const std::filesystem::path& file, std::string& error);
  static constexpr std::size_t kMaxFileBytes = 64 * 1024 * 1024;

  // The raw events of `frame` in window pixels (y down) for a screen of the given size; each
  // frame is handed out once, in increasing order.
  std::vector<InputEvent> eventsFor(int frame, Vector2 screenSize);
  bool finished() const { return _next >= _actions.size(); }
  const std::vector<Action>& actions() const { return _actions; }

 private:
  std::vector<Action> _actions;
  std::size_t _next = 0;
};

}  // namespace engine
