/*
 * Sends events through the backend and reads analytics.jsonl back to check its content, its
 * permissions and what happens when something else occupies its name. The backend gets its
 * location from a DataFolder inside a fresh temporary folder. Tests that count log lines start the
 * capture before they build the backend, so lines from construction count as well as those from
 * send(). The file is read while a backend is still alive, so send() must leave complete lines
 * behind without waiting for the destructor.
 */
#include "engine/services/JsonlAnalyticsBackend.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/services/AtomicFile.h"
#include "engine/services/DataFolder.h"
#include "engine/services/Log.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

TEST(JsonlAnalyticsBackendTest, AppendsOneJsonLinePerReportAcrossRuns) {
  test::TempFolder tmp;
  engine::DataFolder folder(tmp / "digfall");
  {
    // This backend is destroyed before the second one opens the same folder, which stands in for a
    // restart: the second must append and not truncate.
    engine::JsonlAnalyticsBackend backend(folder);
    engine::AnalyticsEvent start;
    start.type = engine::AnalyticsEventType::LevelStart;
    start.level = 5;
    start.attempt = 2;
    start.missionType = "Level";
    start.missionName = "Level";
    backend.send(start);
  }
  engine::JsonlAnalyticsBackend again(folder);
  engine::AnalyticsEvent fail;
  fail.type = engine::AnalyticsEventType::LevelFail;
  fail.level = 5;
  fail.attempt = 2;
  again.send(fail);

  auto text = engine::readFile(tmp / "digfall" / "analytics.jsonl");
  ASSERT_TRUE(text);
  std::istringstream lines(*text);
  std::string line;
  std::vector<nlohmann::json> parsed;
  while (std::getline(lines, line)) parsed.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(parsed.size(), 2u);
  // Compared as parsed JSON, so key order and spacing do not matter, but an extra or missing key
  // does.
  EXPECT_EQ(parsed[0], nlohmann::json::parse(
                           R"({"event":"levelStart","level":5,"attempt":2,"missionType":"Level","missionName":"Level"})"));
  // The second event set no mission, and the comparison covers the whole object, so both mission
  // keys must be absent and not written as empty strings.
  EXPECT_EQ(parsed[1], nlohmann::json::parse(R"({"event":"levelFail","level":5,"attempt":2})"));
}

namespace {

// Leaves the attempt and the mission fields at their defaults, so level 2 is written as event,
// level 2 and attempt 0, with no mission keys.
engine::AnalyticsEvent levelStart(int level) {
  engine::AnalyticsEvent event;
  event.type = engine::AnalyticsEventType::LevelStart;
  event.level = level;
  return event;
}

}  // namespace

TEST(JsonlAnalyticsBackendTest, NewFileIsOwnerOnlyAndAnUnfinishedLastLineIsNotJoined) {
  test::TempFolder tmp;
  engine::DataFolder folder(tmp / "digfall");
  engine::JsonlAnalyticsBackend backend(folder);
  backend.send(levelStart(1));
  const fs::path file = tmp / "digfall" / "analytics.jsonl";
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

  {
    // Imitates a write cut off midway, with no newline at the end. The backend has already sent a
    // report by now, so looking at the end of the file only before the first send would miss this.
    std::ofstream(file, std::ios::app | std::ios::binary) << R"({"event":"cut)";
  }
  backend.send(levelStart(2));
  auto text = engine::readFile(file);
  ASSERT_TRUE(text);
  // The fragment is closed with a newline of its own: it spoils one line, and the new report stays
  // parseable.
  EXPECT_TRUE(text->ends_with("{\"event\":\"cut\n{\"event\":\"levelStart\",\"level\":2,\"attempt\":0}\n")) << *text;
}

// The file holds what the player did: one left readable by others is made owner-only, once.
TEST(JsonlAnalyticsBackendTest, AFileOthersCanReadIsMadeOwnerOnly) {
  test::TempFolder tmp;
  engine::DataFolder folder(tmp / "digfall");
  const fs::path file = *folder.path("analytics.jsonl");
  std::ofstream(file) << "{\"event\":\"levelStart\",\"level\":1,\"attempt\":0}\n";
  // Set explicitly, because the umask of the test run could already have withheld the read bits.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
  engine::Log::Capture log;
  engine::JsonlAnalyticsBackend backend(folder);
  backend.send(levelStart(2));
  backend.send(levelStart(3));
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_EQ(log.lines().size(), 1u) << log.text();
  EXPECT_TRUE(log.contains("now readable by its owner only")) << log.text();
  // One old line and two sends make three newlines. A failed read gives an empty string and a
  // count of 0, which fails below.
  const std::string text = engine::readFile(file).value_or("");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3) << "the old line stays, the new ones follow";
}

// Whatever sits at the file's name and is not a regular file is never written to, followed or
// replaced; the run's reports are dropped after one line in the log.
TEST(JsonlAnalyticsBackendTest, LinksAndOtherEntriesAreLeftAloneAndReportsDropped) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& entry, const fs::path& outside)> plant;
  };
  const Case cases[] = {
      {"link to a file", [](const fs::path& entry, const fs::path& outside) {
         std::ofstream(outside) << "precious\n";
         fs::create_symlink(outside, entry);
       }},
      {"dangling link", [](const fs::path& entry, const fs::path& outside) { fs::create_symlink(outside, entry); }},
      {"hard link to a file elsewhere", [](const fs::path& entry, const fs::path& outside) {
         // A hard link has the type of a regular file, so a check of the type alone would let it
         // through.
         std::ofstream(outside) << "precious\n";
         fs::create_hard_link(outside, entry);
       }},
      {"directory", [](const fs::path& entry, const fs::path&) { fs::create_directory(entry); }},
      {"FIFO", [](const fs::path& entry, const fs::path&) { ASSERT_EQ(::mkfifo(entry.c_str(), 0600), 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempFolder tmp;
    engine::DataFolder folder(tmp / "digfall");
    const fs::path entry = *folder.path("analytics.jsonl");
    const fs::path outside = tmp / "outside.txt";
    c.plant(entry, outside);
    // symlink_status() looks at the entry itself; status() would follow a link and report on its
    // target.
    const auto before = fs::symlink_status(entry).type();
    // An optional, so a missing outside file differs from an empty one, and a target created
    // through the dangling link would show in the last comparison.
    const std::optional<std::string> outsideBefore = engine::readFile(outside);

    engine::Log::Capture log;
    engine::JsonlAnalyticsBackend backend(folder);
    backend.send(levelStart(1));
    backend.send(levelStart(2));
    EXPECT_EQ(log.lines().size(), 1u) << log.text();
    EXPECT_TRUE(log.contains("this run's reports are dropped")) << log.text();
    EXPECT_EQ(fs::symlink_status(entry).type(), before);
    EXPECT_EQ(engine::readFile(outside), outsideBefore);
  }
}
