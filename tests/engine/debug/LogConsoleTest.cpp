/*
 * Checks the console's view of the log: order, levels, filtering and the limit on filter length.
 * The console reads the shared static log, so lines written before it was created show up, as do
 * lines from other tests in the process. The tests therefore tag their own lines and pick them out
 * by that prefix.
 */
#include "engine/debug/LogConsole.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Log;
using engine::LogConsole;
using engine::LogLevel;

// Keeps the console's order and drops lines logged by anything else, so exact comparisons are
// possible.
std::vector<std::string> ours(const LogConsole& console) {
  std::vector<std::string> texts;
  for (const engine::LogEntry& entry : console.visibleLines())
    if (entry.text.starts_with("[LogConsoleTest]")) texts.push_back(entry.text);
  return texts;
}

TEST(LogConsole, ListsTheLogOldestFirstWithLevels) {
  Log::info("[LogConsoleTest] loaded");
  Log::warning("[LogConsoleTest] slow frame");
  Log::error("[LogConsoleTest] Missing Picture");
  LogConsole console;
  EXPECT_FALSE(console.visible());
  // An exact match needs no earlier line with this prefix in the log, so a test that logs such
  // lines must not run before this one.
  EXPECT_EQ(ours(console),
            (std::vector<std::string>{"[LogConsoleTest] loaded", "[LogConsoleTest] slow frame",
                                      "[LogConsoleTest] Missing Picture"}));
  const std::vector<engine::LogEntry> lines = console.visibleLines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines.back().level, LogLevel::Error);
  EXPECT_EQ(lines[lines.size() - 2].level, LogLevel::Warning);
}

TEST(LogConsole, FilterMatchesAnyCaseAndEmptyShowsAll) {
  Log::info("[LogConsoleTest] alpha ONE");
  Log::info("[LogConsoleTest] beta one");
  Log::info("[LogConsoleTest] gamma");
  LogConsole console;
  struct Case {
    const char* filter;
    std::size_t shown;
  };
  for (const Case& c : {Case{"one", 2}, Case{"GAMMA", 1}, Case{"delta", 0}}) {
    console.setFilter(c.filter);
    std::size_t shown = 0;
    // Each line adds at most 1, and the three words leave out tagged lines from the test above.
    for (const std::string& text : ours(console)) shown += text.find("alpha") != std::string::npos ||
                                                           text.find("beta") != std::string::npos ||
                                                           text.find("gamma") != std::string::npos;
    EXPECT_EQ(shown, c.shown) << c.filter;
  }
  console.setFilter("");
  // The untagged total is compared here, since an empty filter must let the whole log through.
  EXPECT_EQ(console.visibleLines().size(), Log::entries().size());
}

TEST(LogConsole, LongFilterIsCutToTheField) {
  LogConsole console;
  // The 500 has to stay above kFilterCapacity - 1, or nothing would be cut.
  console.setFilter(std::string(500, 'x'));
  EXPECT_EQ(console.filter().size(), LogConsole::kFilterCapacity - 1);
}

}  // namespace
