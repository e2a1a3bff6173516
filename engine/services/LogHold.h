#pragma once

#include <vector>

#include "engine/services/Log.h"

namespace engine {

// Holds back the lines this thread logs while it is alive, for code that retries an operation
// and logs its failure only when it changes: release() writes the held lines after all, the
// rest are dropped. Holds nest; a line goes to the innermost. Lines below the log level are
// never held.
class LogHold {
 public:
  LogHold();
  ~LogHold();
  LogHold(const LogHold&) = delete;
  LogHold& operator=(const LogHold&) = delete;

  const std::vector<LogEntry>& lines() const { return _lines; }
  void release();

  // For Log::write: this thread's innermost hold, or null.
  static LogHold* innermost() { return _innermost; }
  void keep(LogEntry entry) { _lines.push_back(std::move(entry)); }

 private:
  LogHold* _outer;
  std::vector<LogEntry> _lines;

  static thread_local inline LogHold* _innermost = nullptr;
};

}  // namespace engine
