#pragma once

#include <gtest/gtest.h>

#include "game/events/Events.h"
#include "tests/support/EventWorld.h"

namespace test {

// The HUD's tests raise the level flow's events through the test world.
class HudFixture : public ::testing::Test, public EventWorld {};

}  // namespace test
