/*
 * Joins the gtest fixture base with the shared test world.
 */
#pragma once

#include <gtest/gtest.h>

#include "tests/support/TestWorld.h"

namespace uitest {

struct UiFixture : ::testing::Test, test::TestWorld {};

}  // namespace uitest
