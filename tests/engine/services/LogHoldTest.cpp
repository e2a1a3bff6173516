/*
 * Checks that held lines reach the log only through release(), that nested holds keep separate
 * lines, and that normal logging resumes afterwards.
 */
#include "engine/services/LogHold.h"

#include <gtest/gtest.h>

TEST(LogHold, HeldLinesAreWrittenOnlyWhenReleasedAndNestedHoldsKeepTheirOwn) {
  engine::Log::Capture log;
  {
    engine::LogHold outer;
    engine::Log::error("first failure");
    {
      engine::LogHold inner;
      engine::Log::warning("inner line");
      EXPECT_EQ(inner.lines().size(), 1u);
    }
    ASSERT_EQ(outer.lines().size(), 1u);
    EXPECT_EQ(outer.lines()[0].text, "first failure");
    EXPECT_TRUE(log.lines().empty());
    outer.release();
    EXPECT_TRUE(outer.lines().empty());
    // Held again after the release, and discarded when the hold ends.
    engine::Log::error("dropped");
  }
  engine::Log::info("after");
  EXPECT_EQ(log.text(), "[E] first failure\n[I] after\n");
}
