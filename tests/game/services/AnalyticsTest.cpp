/*
 * Calls the static analytics hooks while a recording backend is bound, then compares the captured
 * events with the calls made. The binding belongs to the fixture, so each test starts with an
 * empty recorder.
 */
#include "game/services/Analytics.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/ScopedBinding.h"
#include "engine/services/AnalyticsBackend.h"

namespace {

class AnalyticsTest : public ::testing::Test {
 protected:
  engine::RecordingAnalyticsBackend backend;
  // Held in an optional so that a test can unbind early with reset() while the recorder stays
  // readable. It is declared after the backend and so is destroyed before it.
  std::optional<engine::ScopedBinding<engine::AnalyticsBackend>> binding{std::in_place, &backend};
};

}  // namespace

TEST_F(AnalyticsTest, LevelReportsArriveInOrderWithLevelAttemptAndMission) {
  using Type = engine::AnalyticsEventType;
  VornCore::Analytics::levelStart(5, 1);
  VornCore::Analytics::levelFail(5, 1);
  VornCore::Analytics::levelStart(5, 2);
  VornCore::Analytics::levelComplete(5, 2);
  VornCore::Analytics::levelAbandoned(1, 3);
  struct Expected {
    Type type;
    int level;
    int attempt;
  };
  std::vector<Expected> expected{{Type::LevelStart, 5, 1}, {Type::LevelFail, 5, 1}, {Type::LevelStart, 5, 2},
                                 {Type::LevelComplete, 5, 2}, {Type::LevelAbandoned, 1, 3}};
  // Stops the test on a count mismatch, since the loop below would otherwise index past the
  // recorded events.
  ASSERT_EQ(backend.events().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const auto& event = backend.events()[i];
    EXPECT_EQ(event.type, expected[i].type) << i;
    EXPECT_EQ(event.level, expected[i].level) << i;
    EXPECT_EQ(event.attempt, expected[i].attempt) << i;
    EXPECT_EQ(event.missionType, "Level");
    EXPECT_EQ(event.missionName, "Level");
  }
}

TEST_F(AnalyticsTest, RewardedHooksSendNothingAndNoBackendDropsReports) {
  VornCore::Analytics::rewardVideoShowEvent();
  VornCore::Analytics::rewardVideoCollectEvent();
  EXPECT_TRUE(backend.events().empty());
  // With nothing bound, the next report must pass quietly and must not reach the old recorder.
  binding.reset();
  VornCore::Analytics::levelStart(1, 1);
  EXPECT_TRUE(backend.events().empty());
}
