/*
 * Chains each thread's holds through _outer, so they must end in reverse order of creation.
 */
#include "engine/services/LogHold.h"

#include <utility>

namespace engine {

LogHold::LogHold() : _outer(_innermost) { _innermost = this; }

LogHold::~LogHold() { _innermost = _outer; }

void LogHold::release() {
  std::vector<LogEntry> lines = std::exchange(_lines, {});
  // Otherwise Log::write would hand the lines straight back to this hold.
  _innermost = _outer;
  for (const LogEntry& line : lines) Log::write(line.level, line.text);
  _innermost = this;
}

}  // namespace engine
