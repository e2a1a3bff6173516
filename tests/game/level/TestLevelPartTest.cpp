// The test level part as a level would hold it: content loaded from content/templates, real
// balls under real physics.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics2d/HingeJoint2D.h"
#include "game/events/Events.h"
#include "game/balls/BaseBallGenerator.h"
#include "game/level/Door.h"
#include "game/level/Gate.h"
#include "game/level/LevelPart.h"
#include "game/level/MultiplierGate.h"
#include "game/obstacles/SawObstacle.h"
#include "game/obstacles/SpikeObstacle.h"
#include "framework/helpers/AppConstants.h"
#include "support/GameplayWorld.h"

namespace {

using test::GameplayWorld;
using VornCore::LevelPart;

// Builds a part from a template and takes it through the same steps as a level would, up to the
// point where it listens to ball removals. Returns null if the template cannot be built, so
// callers check the result first. Only the door's health is chosen here, and the other settings
// keep their defaults.
LevelPart* loadPart(GameplayWorld& world, const char* path, int doorHealth) {
  engine::GameObject* object = world.instantiate(path);
  if (!object) return nullptr;
  auto* part = object->getComponent<LevelPart>();
  VornCore::LevelPartData data;
  data.doorHealth = doorHealth;
  part->initialize(0, 0.f, data);
  part->activate();
  part->onTransitionComplete();
  return part;
}

TEST(TestLevelPartTest, TheGeneratorsBallsPassTheGateOntoTheDoorAndBreakIt) {
  GameplayWorld world;
  world.events->listen(Events::GATE_DESTROYED);
  world.events->listen(Events::NOT_ENOUGH_BALL);
  LevelPart* part = loadPart(world, "templates/TestLevelPart.json", 20);
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->generators().size(), 1u);
  EXPECT_EQ(part->multiplierGates().size(), 1u);
  EXPECT_EQ(part->obstacles().size(), 2u);

  // Runs frame by frame and stops at the break, with 600 frames as the limit so that a stuck ball
  // fails the test and does not hang it.
  for (int frame = 0; frame < 600 && world.events->count("GATE_DESTROYED") == 0; ++frame) world.frames(1);
  ASSERT_EQ(world.events->count("GATE_DESTROYED"), 1);
  VornCore::Door* door = part->gateController()->door();
  EXPECT_EQ(door->state(), VornCore::DoorState::Broken);
  const auto& hits = door->alreadyHitBalls();
  // Each ball takes one point of health and is listed once, so a door of 20 needs 20 different
  // balls.
  EXPECT_EQ(hits.size(), 20u);
  // The generator hands out ids 0..29, so a higher id on the door is a copy made by the gate.
  EXPECT_GE(*std::max_element(hits.begin(), hits.end()), 30);
  EXPECT_EQ(world.events->count("NOT_ENOUGH_BALL"), 0);
}

TEST(TestLevelPartTest, TheBrokenDoorsChainBreaksAndThePartTearsDownAfterItsLastBall) {
  GameplayWorld world;
  LevelPart* part = loadPart(world, "templates/TestLevelPart.json", 5);
  ASSERT_NE(part, nullptr);
  VornCore::Door* door = part->gateController()->door();
  for (int frame = 0; frame < 600 && door->state() != VornCore::DoorState::Broken; ++frame) world.frames(1);
  ASSERT_EQ(door->state(), VornCore::DoorState::Broken);
  // Ends the listening first, so the balls removed during the teardown cannot raise a shortage.
  part->preTransitionPreparations();
  EXPECT_FALSE(part->listensToBallRemovals());
  // A copy, not a reference, because the list must outlive the door. Its entries turn empty when
  // the fragments are destroyed, which the last check depends on.
  const std::vector<engine::Ref<engine::Rigidbody>> fragments = door->padlockFragments();
  ASSERT_EQ(fragments.size(), 4u);
  for (const auto& fragment : fragments) {
    EXPECT_TRUE(fragment->gameObject().activeSelf());
    EXPECT_GT(fragment->velocity().y, 0.f) << "the burst throws the fragments up and away";
  }
  world.seconds(0.5f);
  EXPECT_EQ(door->gameObject().getComponents<engine::HingeJoint2D>().size(), 1u) << "the chain broke, the hinge holds";
  EXPECT_GT(std::fabs(door->transform().eulerAngles().z - 0.f), 10.f) << "the door swings open";
  part->onTransitionPreparations();
  // This reference turns empty when the object is destroyed, so it can be tested after the plain
  // part pointer has become invalid.
  engine::Ref<engine::GameObject> partObject(&part->gameObject());
  part->destroyAllItems();
  // Left-over balls are removed over several frames and the part waits for them, so it is not gone
  // right after the call.
  world.frames(10);
  EXPECT_FALSE(partObject) << "the part goes once its left-over balls are gone";
  // The fragments may last longer than the part, so they get more time before they are checked.
  world.seconds(3.f);
  for (const auto& fragment : fragments) EXPECT_FALSE(fragment) << "cleared with the part";
}

TEST(TestLevelPartTest, EveryLevelTemplateBuildsWithoutAContentError) {
  GameplayWorld world;
  for (const char* path : {"templates/Ball.json", "templates/BallGenerator.json", "templates/MultiplierGateX2.json",
                           "templates/MultiplierGateX3.json", "templates/MultiplierGateSubtraction.json",
                           "templates/Saw.json", "templates/Spike.json", "templates/LevelPart.json",
                           "templates/TestLevelPart.json"}) {
    // A null result marks a template that could not be built. The check does not stop the loop, so
    // one run names each broken template.
    engine::GameObject* object = world.instantiate(path);
    EXPECT_NE(object, nullptr) << path;
  }
  engine::GameObject* ball = world.instantiate("templates/Ball.json");
  ASSERT_NE(ball, nullptr);
  // An object's layer is an index while the mask holds one bit per layer, so the index is shifted
  // first: layer 3 would match a mask of 8.
  EXPECT_EQ(1 << ball->layer(), LayerMasks::BALL);
}

}  // namespace
