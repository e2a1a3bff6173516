/*
 * Drives a TorqueTest component on a rigid body and reads the resulting spin around x. One test
 * walks through idle, a single push, auto rotation up to the cap, and a lowered cap, each stage
 * starting from the speed the last one left.
 */
#include "game/debug/TorqueTest.h"

#include <gtest/gtest.h>

#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/serial/FieldAccess.h"
#include "support/TestWorld.h"

namespace {

class TorqueTestTest : public ::testing::Test {
 protected:
  TorqueTestTest() {
    engine::GameObject* object = world.runtime.createObject("Spinner");
    object->addComponent<engine::BoxCollider>();
    body = object->addComponent<engine::Rigidbody>();
    body->setUseGravity(false);
    // With no drag the spin from one stage does not fade before the next reads it.
    body->setAngularDrag(0.f);
    spinner = object->addComponent<TorqueTest>();
  }

  test::TestWorld world;
  engine::Physics3D physics{world.runtime};
  engine::Rigidbody* body = nullptr;
  TorqueTest* spinner = nullptr;
};

TEST_F(TorqueTestTest, SpinsOnlyWhenAskedOrWhileAutoRotating) {
  world.frames(10);
  EXPECT_FLOAT_EQ(body->angularVelocity().x, 0.f) << "auto rotation is off by default";

  engine::setField(*spinner, "_forceMode", 2);  // a velocity change: 1 rad/s at once
  spinner->addTorque();
  EXPECT_NEAR(body->angularVelocity().x, 1.f, 1e-4f);

  engine::setField(*spinner, "_enableAutoRotate", true);
  world.frames(30);
  EXPECT_NEAR(body->angularVelocity().x, 7.f, 1e-3f) << "capped at the default maximum";
  // Auto rotation is still on here, so the body keeps being pushed while the lower cap pulls it
  // from 7 down to 2.
  spinner->OnMaxAngularSpeed(2.f);
  world.frames(2);
  EXPECT_NEAR(body->angularVelocity().x, 2.f, 1e-3f);
}

}  // namespace
