/*
 * Log::write filters a line by level, then either hands it to the thread's innermost LogHold or
 * numbers it, prints it and stores it. Stored lines go to each live Capture and to a bounded ring
 * that entries() copies out. One mutex guards all of this, so the readers return copies, never
 * references.
 */
#include "engine/services/Log.h"

#include "engine/services/LogHold.h"

#include <algorithm>
#include <deque>
#include <iostream>
#include <mutex>

namespace engine {

namespace {

// The capture pointers are not owned: each Capture adds itself when built and removes itself when
// destroyed.
struct LogState {
  std::mutex mutex;
  LogLevel level = LogLevel::Info;
  std::deque<LogEntry> ring;
  std::uint64_t nextSequence = 1;
  std::vector<Log::Capture*> captures;
};

// Built on first use, so even code running during static initialisation can log.
LogState& state() {
  static LogState s;
  return s;
}

const char* prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "[I] ";
    case LogLevel::Warning: return "[W] ";
    default: return "[E] ";
  }
}

// A line may carry bytes from files and the network: control characters (C0 but tab, DEL, and C1
// in UTF-8) go to the terminal as \xNN, so none can move its cursor, recolour it, start a line
// of its own or hide what follows.
std::string terminalLine(LogLevel level, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string line = prefix(level);
  line.reserve(line.size() + text.size() + 1);
  auto escape = [&line](unsigned char byte) { line += {'\\', 'x', kHex[byte >> 4], kHex[byte & 15]}; };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // C1 controls are 0xc2 followed by 0x80 to 0x9f. The mask keeps the top three bits: 0x9f gives
    // 0x80 and is escaped, 0xa0 (no-break space) gives 0xa0 and passes.
    const bool c1 = byte == 0xc2 && i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xe0) == 0x80;
    if ((byte < 0x20 && byte != '\t') || byte == 0x7f) {
      escape(byte);
    } else if (c1) {
      escape(byte);
      escape(static_cast<unsigned char>(text[++i]));
    } else {
      line += text[i];
    }
  }
  line += '\n';
  return line;
}

}  // namespace

std::optional<LogLevel> parseLogLevel(std::string_view text) {
  if (text == "info") return LogLevel::Info;
  if (text == "warning") return LogLevel::Warning;
  if (text == "error") return LogLevel::Error;
  if (text == "none") return LogLevel::None;
  return std::nullopt;
}

void Log::write(LogLevel level, std::string_view text) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  if (level == LogLevel::None || level < s.level) return;
  // A held line takes no sequence number and reaches neither stderr, the captures nor the ring
  // here.
  if (LogHold* hold = LogHold::innermost()) {
    hold->keep({level, std::string(text), 0});
    return;
  }
  LogEntry entry{level, std::string(text), s.nextSequence++};
  std::cerr << terminalLine(level, entry.text);
  // Captures copy the entry, so this must come before the move into the ring.
  for (Capture* capture : s.captures) capture->_lines.push_back(entry);
  if (s.ring.size() == kCapacity) s.ring.pop_front();
  s.ring.push_back(std::move(entry));
}

void Log::setLevel(LogLevel level) {
  std::lock_guard lock(state().mutex);
  state().level = level;
}

LogLevel Log::level() {
  std::lock_guard lock(state().mutex);
  return state().level;
}

std::vector<LogEntry> Log::entries() {
  std::lock_guard lock(state().mutex);
  return {state().ring.begin(), state().ring.end()};
}

Log::Capture::Capture() {
  std::lock_guard lock(state().mutex);
  state().captures.push_back(this);
}

// Taking the lock makes this wait for a write that may be appending to _lines.
Log::Capture::~Capture() {
  std::lock_guard lock(state().mutex);
  std::erase(state().captures, this);
}

std::vector<LogEntry> Log::Capture::lines() const {
  std::lock_guard lock(state().mutex);
  return _lines;
}

bool Log::Capture::contains(std::string_view text) const {
  // Searches _lines directly, because lines() would lock the same non-recursive mutex again.
  std::lock_guard lock(state().mutex);
  return std::any_of(_lines.begin(), _lines.end(),
                     [&](const LogEntry& e) { return e.text.find(text) != std::string::npos; });
}

std::string Log::Capture::text() const {
  std::lock_guard lock(state().mutex);
  std::string all;
  // The text stays raw here; only the stderr copy has its control characters escaped.
  for (const LogEntry& e : _lines) all += prefix(e.level) + e.text + '\n';
  return all;
}

}  // namespace engine
