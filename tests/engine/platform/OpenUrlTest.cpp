/*
 * Binds a fake opener and checks that of three addresses just the https one reaches it.
 */
#include "engine/platform/OpenUrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(OpenUrlTest, BoundOpenerGetsOnlyAcceptedAddresses) {
  std::vector<std::string> opened;
  engine::bindUrlOpener([&](std::string_view url) {
    opened.emplace_back(url);
    return true;
  });
  EXPECT_TRUE(engine::openUrl("https://play.google.com/store/apps/details?id=x"));
  EXPECT_FALSE(engine::openUrl("market://details?id=x"));
  EXPECT_FALSE(engine::openUrl("file:///etc/passwd"));
  // The bound lambda refers to the local vector, so it has to be unbound before this test returns.
  engine::bindUrlOpener({});
  EXPECT_EQ(opened, std::vector<std::string>{"https://play.google.com/store/apps/details?id=x"});
}
