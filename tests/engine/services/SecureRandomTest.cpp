/*
 * Checks that the secure random source returns the number of bytes asked for, differs between
 * calls, and treats a count of zero as success.
 */
#include "engine/services/SecureRandom.h"

#include <gtest/gtest.h>

TEST(SecureRandom, GivesTheCountAskedAndFreshBytesEachTime) {
  const auto first = engine::secureRandomBytes(16);
  const auto second = engine::secureRandomBytes(16);
  ASSERT_TRUE(first.ok() && second.ok());
  EXPECT_EQ(first.value().size(), 16u);
  EXPECT_NE(first.value(), second.value());  // equal with chance 2^-128

  const auto none = engine::secureRandomBytes(0);
  ASSERT_TRUE(none.ok());
  EXPECT_TRUE(none.value().empty());
}
