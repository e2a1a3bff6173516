/*
 * Checks that the backend writes an event as one JSON line to analytics.jsonl in the data folder,
 * and that a second backend adds to the file instead of starting it anew.
 */
#include "engine/services/JsonlAnalyticsBackend.h"

#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/services/AtomicFile.h"
#include "engine/services/DataFolder.h"
#include "support/TempFolder.h"

TEST(JsonlAnalyticsBackendTest, AppendsOneJsonLinePerReportAcrossRuns) {
  test::TempFolder tmp;
  engine::DataFolder folder(tmp / "digfall");
  {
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

  // Read while the second backend still exists, so send() itself must have put the line into the
  // file.
  auto text = engine::readFile(tmp / "digfall" / "analytics.jsonl");
  ASSERT_TRUE(text);
  std::istringstream lines(*text);
  std::string line;
  std::vector<nlohmann::json> parsed;
  while (std::getline(lines, line)) parsed.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(parsed.size(), 2u);
  EXPECT_EQ(parsed[0], nlohmann::json::parse(
                           R"({"event":"levelStart","level":5,"attempt":2,"missionType":"Level","missionName":"Level"})"));
  // Mission fields left unset in the event must be missing from the line, not written as empty
  // strings.
  EXPECT_EQ(parsed[1], nlohmann::json::parse(R"({"event":"levelFail","level":5,"attempt":2})"));
}
