/*
 * Drives the process-wide log and compares what reaches a Capture, the ring of recent entries and
 * std::cerr. The level, the ring and the sequence numbers are shared by the tests of one process,
 * so the tests compare sequence numbers with each other instead of with fixed values. A test that
 * changes the level restores it through a guard.
 */
#include "engine/services/Log.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

namespace {

// Each test leaves the process-wide level as it found it.
struct LogLevelGuard {
  // Read when the guard is built, so the guard must come before a test's first setLevel(). Its
  // destructor also runs when a failed ASSERT leaves the test early.
  engine::LogLevel saved = engine::Log::level();
  ~LogLevelGuard() { engine::Log::setLevel(saved); }
};

}  // namespace

TEST(Log, ParsesLevelNames) {
  EXPECT_EQ(engine::parseLogLevel("info"), engine::LogLevel::Info);
  EXPECT_EQ(engine::parseLogLevel("warning"), engine::LogLevel::Warning);
  EXPECT_EQ(engine::parseLogLevel("error"), engine::LogLevel::Error);
  EXPECT_EQ(engine::parseLogLevel("none"), engine::LogLevel::None);
  EXPECT_FALSE(engine::parseLogLevel("Info").has_value());
  EXPECT_FALSE(engine::parseLogLevel("").has_value());
}

TEST(Log, CaptureSeesLinesWithPrefixesInOrder) {
  engine::Log::Capture log;
  engine::Log::info("[GameplayManager::failLevelIfAvailable] Frame: '12'");
  engine::Log::warning("w");
  engine::Log::error("e");
  EXPECT_EQ(log.text(), "[I] [GameplayManager::failLevelIfAvailable] Frame: '12'\n[W] w\n[E] e\n");
  auto lines = log.lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_LT(lines[0].sequence, lines[1].sequence);
  EXPECT_LT(lines[1].sequence, lines[2].sequence);
}

TEST(Log, LevelFilterDropsLowerLinesEverywhere) {
  LogLevelGuard guard;
  struct Case {
    engine::LogLevel level;
    std::string expected;
  };
  for (const Case& c : {Case{engine::LogLevel::Info, "[I] i\n[W] w\n[E] e\n"},
                        Case{engine::LogLevel::Warning, "[W] w\n[E] e\n"},
                        Case{engine::LogLevel::Error, "[E] e\n"}, Case{engine::LogLevel::None, ""}}) {
    engine::Log::setLevel(c.level);
    engine::Log::Capture log;
    // The newest sequence number so far, or 0 for an empty ring. Counting entries above it
    // isolates this round: at level Warning, w and e lie above it, so inRing is 2, as in the
    // capture.
    std::uint64_t before = engine::Log::entries().empty() ? 0 : engine::Log::entries().back().sequence;
    engine::Log::info("i");
    engine::Log::warning("w");
    engine::Log::error("e");
    EXPECT_EQ(log.text(), c.expected);
    std::size_t inRing = 0;
    for (const auto& e : engine::Log::entries()) inRing += e.sequence > before;
    EXPECT_EQ(inRing, log.lines().size());
  }
}

TEST(Log, RingBufferKeepsTheNewestLines) {
  for (std::size_t i = 0; i < engine::Log::kCapacity + 5; ++i) {
    engine::Log::info("line " + std::to_string(i));
  }
  auto entries = engine::Log::entries();
  ASSERT_EQ(entries.size(), engine::Log::kCapacity);
  EXPECT_EQ(entries.front().text, "line 5");
  EXPECT_EQ(entries.back().text, "line " + std::to_string(engine::Log::kCapacity + 4));
  // kCapacity consecutive numbers span kCapacity - 1, so a gap would show here.
  EXPECT_EQ(entries.back().sequence - entries.front().sequence, engine::Log::kCapacity - 1);
}

// Bytes from a file or an answer reach the terminal as text: no escape sequence, NUL or line break
// of theirs does anything there. What the log keeps in memory stays as it was.
TEST(Log, ControlCharactersReachTheTerminalEscaped) {
  struct Case {
    std::string text;
    std::string printed;
  };
  // The bytes C2 9B are one control character in UTF-8, so both are escaped, while the two- and
  // three-byte printable characters pass unchanged. The literal is split after \x9b because the
  // hex escape would otherwise take in the digits 31.
  const Case cases[] = {
      {"token '\x1b[2J\x1b[31mred'", "token '\\x1b[2J\\x1b[31mred'"},
      {std::string("nul '\0' here", 12), "nul '\\x00' here"},
      {"two\nlines\r", "two\\x0alines\\x0d"},
      {"bell\x07 del\x7f", "bell\\x07 del\\x7f"},
      {"csi \xc2\x9b""31m", "csi \\xc2\\x9b31m"},
      {"tab\tstays, caf\xc3\xa9 and \xe2\x82\xac stay", "tab\tstays, caf\xc3\xa9 and \xe2\x82\xac stay"},
  };
  for (const Case& c : cases) {
    std::ostringstream terminal;
    std::streambuf* saved = std::cerr.rdbuf(terminal.rdbuf());
    engine::Log::Capture log;
    engine::Log::error(c.text);
    // Restored before the checks and before terminal is destroyed, or std::cerr would keep a
    // pointer to a dead buffer.
    std::cerr.rdbuf(saved);
    EXPECT_EQ(terminal.str(), "[E] " + c.printed + "\n");
    EXPECT_EQ(log.lines().at(0).text, c.text);
  }
}
