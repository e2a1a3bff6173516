/*
 * Follows an address through openUrl: a bound opener receives it only if it is accepted, and with
 * no opener bound and no launcher on PATH the call fails with one warning. Both the opener and
 * PATH outlive a single test, so each test undoes its change.
 */
#include "engine/platform/OpenUrl.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/Log.h"
#include "tests/support/TempFolder.h"

TEST(OpenUrlTest, BoundOpenerGetsOnlyAcceptedAddresses) {
  std::vector<std::string> opened;
  engine::bindUrlOpener([&](std::string_view url) {
    opened.emplace_back(url);
    return true;
  });
  EXPECT_TRUE(engine::openUrl("https://play.google.com/store/apps/details?id=x"));
  EXPECT_FALSE(engine::openUrl("market://details?id=x"));
  EXPECT_FALSE(engine::openUrl("file:///etc/passwd"));
  // Unbound before the test ends, because the opener writes to a local vector by reference.
  engine::bindUrlOpener({});
  EXPECT_EQ(opened, std::vector<std::string>{"https://play.google.com/store/apps/details?id=x"});
}

// A desktop without xdg-open: SDL would report success and nothing would open, so the player
// is told once where to go instead.
TEST(OpenUrlTest, NoBrowserLauncherWarnsOnceNamingTheAddress) {
  test::TempFolder emptyPath;
  const char* old = std::getenv("PATH");
  // Copied because setenv may invalidate the string getenv returned.
  std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
  setenv("PATH", emptyPath.path().c_str(), 1);
  engine::Log::Capture log;
  const std::string address = "https://play.google.com/store/apps/details?id=x";
  EXPECT_FALSE(engine::openUrl(address));
  // PATH is restored ahead of the ASSERT below, which can leave the function early.
  if (saved) {
    setenv("PATH", saved->c_str(), 1);
  } else {
    unsetenv("PATH");
  }
  std::vector<engine::LogEntry> lines = log.lines();
  ASSERT_EQ(lines.size(), 1u) << log.text();
  EXPECT_EQ(lines[0].level, engine::LogLevel::Warning);
  EXPECT_NE(lines[0].text.find(address), std::string::npos) << lines[0].text;
}
