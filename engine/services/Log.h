#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error, None };

// Reads a --log-level value: "info", "warning", "error" or "none"; anything else is empty.
std::optional<LogLevel> parseLogLevel(std::string_view text);

struct LogEntry {
  LogLevel level = LogLevel::Info;
  std::string text;
  // Counts every line written since start, so a console can tell which lines it has shown.
  std::uint64_t sequence = 0;
};

// The platform log: a static facade because every layer logs and there is one stderr.
// Each line passing the level filter goes to stderr as "[I] text" / "[W] text" / "[E] text",
// into a ring buffer for the in-game console and to every live Capture. Thread-safe.
class Log {
 public:
  static constexpr std::size_t kCapacity = 1000;

  static void info(std::string_view text) { write(LogLevel::Info, text); }
  static void warning(std::string_view text) { write(LogLevel::Warning, text); }
  static void error(std::string_view text) { write(LogLevel::Error, text); }
  static void write(LogLevel level, std::string_view text);

  // Lines below this level are dropped everywhere. Default Info.
  static void setLevel(LogLevel level);
  static LogLevel level();

  // Up to kCapacity most recent lines, oldest first.
  static std::vector<LogEntry> entries();

  // Collects the lines written while it is alive (stderr still gets them).
  class Capture {
   public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<LogEntry> lines() const;
    // True when any captured line contains the text.
    bool contains(std::string_view text) const;
    // Every captured line, each followed by a newline.
    std::string text() const;

   private:
    friend class Log;
    std::vector<LogEntry> _lines;
  };
};

}  // namespace engine
