/*
 * Drives ball generators on a real terrain and checks when balls appear, where they sit, what gets
 * carved and what the count label shows. The fixture builds the world and terrain, and
 * makeGenerator() wires a generator into them without starting it. A test then calls initialize()
 * on the generator, which carves the pocket and spawns the first ball, and steps the world for the
 * rest. Label behaviour is driven by raising level events between those steps.
 */
#include "game/balls/CircleBallGenerator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "game/events/Events.h"
#include "game/balls/Ball.h"
#include "game/balls/RectangleBallGenerator.h"
#include "game/camera/DynamicCameraData.h"
#include "game/terrain/AwakeCircleClipper.h"
#include "game/terrain/DestructibleTerrain.h"
#include "support/GameplayWorld.h"
#include "tests/game/terrain/TerrainFixture.h"

namespace {

using test::GameplayWorld;
using VornCore::BaseBallGenerator;
using VornCore::CircleBallGenerator;
using VornCore::IBall;

// A 10 x 10 terrain at the origin and generators in it; the ball template stand-in has an x
// scale of 0.25, so the spawn spiral's radius is 0.5.
class BallGeneratorTest : public ::testing::Test {
 protected:
  BallGeneratorTest() {
    // Runs after the world member is constructed. Without gravity, balls do not fall away from the
    // spot whose distance is measured.
    engine::Physics2D::setGravity({0.f, 0.f});
    engine::ObjectDesc root;
    root.name = "BallShape";
    root.scale = {0.25f, 0.25f, 0.25f};
    prefab = std::make_unique<engine::Template>(root);
    {
      engine::SceneRuntime::ActivationBatch batch(world.runtime);
      engine::GameObject* object = world.runtime.createObject("Terrain");
      object->addComponent<VornCore::DynamicCameraData>();
      terrain = object->addComponent<DestructibleTerrain>();
    }
    terrain->initialize();
  }

  // The object stays inactive while its components and fields are set, so the generator is fully
  // wired when it is activated. Each call overwrites the fixture's label, so a test that needs an
  // earlier generator's label must keep it before calling again.
  template <class T = CircleBallGenerator>
  T* makeGenerator(engine::Vector3 position, int count) {
    engine::GameObject* object = world.runtime.createObject("Generator");
    object->setActive(false);
    object->transform().setPosition(position);
    auto pocket = object->addComponent<AwakeCircleClipper>();
    engine::GameObject* labelObject = world.runtime.createObject("Label", &object->transform());
    auto group = labelObject->addComponent<engine::CanvasGroup>();
    label = labelObject->addComponent<engine::Text>();
    auto generator = object->addComponent<T>();
    engine::setField(*generator, "_ballCount", count);
    engine::setField(*generator, "_ballPrefab", GameplayWorld::refTo(*prefab));
    engine::setField(*generator, "_clipper", GameplayWorld::refTo(*pocket));
    engine::setField(*generator, "_ballCountText", GameplayWorld::refTo(*label));
    engine::setField(*generator, "_textCanvasGroup", GameplayWorld::refTo(*group));
    object->setActive(true);
    pocket->initialize(*terrain);  // the part initialises every clip shape before the generators
    return generator;
  }
  // Distance in the x-y plane; z is ignored.
  static float distance(const IBall& ball, engine::Vector3 from) {
    engine::Vector3 d = ball.transform().position() - from;
    return std::sqrt(d.x * d.x + d.y * d.y);
  }

  // Declared first, so it is destroyed last, after the ball template.
  GameplayWorld world;
  std::unique_ptr<engine::Template> prefab;
  DestructibleTerrain* terrain = nullptr;
  engine::Text* label = nullptr;
};

TEST_F(BallGeneratorTest, SpawnsOneBallPerFrameOnAGoldenAngleSpiralInItsPocket) {
  engine::Vector3 at{5.5f, 5.5f, 0.f};
  CircleBallGenerator* generator = makeGenerator(at, 5);
  // Read before initialize(), which already removes ground.
  double full = terraintest::solidArea(*terrain->block(5, 5));
  // Ball i of 5 lies at 0.5 * sqrt(i / 5): i = 1 gives 0.2236 and i = 4 gives 0.4472. This checks
  // the radius, not the angle.
  const float expected[] = {0.f, 0.2236f, 0.3162f, 0.3873f, 0.4472f};
  // Each ball is checked in its own spawn frame, before the physics pushes the crowd apart.
  auto newest = [&] { return distance(*generator->spawnedBalls().back(), at); };
  generator->initialize(*terrain);
  EXPECT_LT(terraintest::solidArea(*terrain->block(5, 5)), full * 0.5) << "the pocket is carved at once";
  EXPECT_EQ(world.ballManager->currentBallCount(), 1) << "the first ball in the activation frame";
  EXPECT_NEAR(newest(), expected[0], 1e-3f);
  // initialize() made ball 1, so each further frame adds one and the frame number equals the
  // count.
  for (int frame = 2; frame <= 5; ++frame) {
    world.frames(1);
    EXPECT_EQ(world.ballManager->currentBallCount(), frame);
    EXPECT_NEAR(newest(), expected[frame - 1], 1e-3f) << frame;
  }
  // Extra frames show that spawning stops at the count.
  world.frames(3);
  EXPECT_EQ(generator->spawnedBalls().size(), 5u);
  EXPECT_EQ(label->text(), "5");
  EXPECT_TRUE(label->gameObject().activeSelf());
}

// Ids follow spawn order across both generators: a takes 0 and b takes 1 on initialize, then each
// frame a goes before b, giving a 2 and 4. Two frames finish the three balls; the other two are
// slack.
TEST_F(BallGeneratorTest, TwoGeneratorsSpawnSideBySideWithInterleavedIds) {
  CircleBallGenerator* a = makeGenerator({2.5f, 5.5f, 0.f}, 3);
  CircleBallGenerator* b = makeGenerator({7.5f, 5.5f, 0.f}, 3);
  a->initialize(*terrain);
  b->initialize(*terrain);
  world.frames(4);
  std::vector<int> ids;
  for (const auto& ball : a->spawnedBalls()) ids.push_back(ball->ID());
  EXPECT_EQ(ids, (std::vector<int>{0, 2, 4}));
}

TEST_F(BallGeneratorTest, ZeroBallsCarvesThePocketAndShowsZero) {
  CircleBallGenerator* generator = makeGenerator({5.5f, 5.5f, 0.f}, 0);
  double full = terraintest::solidArea(*terrain->block(5, 5));
  generator->initialize(*terrain);
  world.frames(3);
  EXPECT_EQ(world.ballManager->currentBallCount(), 0);
  EXPECT_LT(terraintest::solidArea(*terrain->block(5, 5)), full);
  EXPECT_EQ(label->text(), "0");
}

TEST_F(BallGeneratorTest, TheLabelHidesDuringPartTransitionsAndFadesAfterTheFirstTouch) {
  // One of the part below, awake but not live until its part activates.
  makeGenerator({2.5f, 5.5f, 0.f}, 3);
  // Saved now, because the next makeGenerator() call replaces label.
  engine::Text* waiting = label;
  CircleBallGenerator* generator = makeGenerator({5.5f, 5.5f, 0.f}, 1);
  generator->initialize(*terrain);
  world.raise(Events::NEXT_LEVEL_PART_TRANSITION_ON, Vorn::ObjectPayload());
  EXPECT_FALSE(label->gameObject().activeSelf());
  world.raise(Events::NEXT_LEVEL_PART_TRANSITION_OFF, Vorn::ObjectPayload());
  EXPECT_TRUE(label->gameObject().activeSelf());
  EXPECT_FALSE(waiting->gameObject().activeSelf()) << "a generator that is not live shows no count";
  auto* group = label->getComponent<engine::CanvasGroup>();
  world.raise(Events::LEVEL_PART_FIRST_TOUCH_EVENT, Vorn::ObjectPayload());
  world.seconds(0.4f);
  EXPECT_FLOAT_EQ(group->alpha, 1.f) << "the fade waits half a second";
  // 0.9 s in total since the touch: half a second of waiting, with the fade finished in the
  // remaining 0.4 s.
  world.seconds(0.5f);
  EXPECT_FLOAT_EQ(group->alpha, 0.f);
}

TEST_F(BallGeneratorTest, ARectangleGeneratorShowsItsCountSpawnsNothingAndKeepsItsLabel) {
  auto* generator = makeGenerator<VornCore::RectangleBallGenerator>({5.5f, 5.5f, 0.f}, 4);
  generator->initialize(*terrain);
  world.frames(5);
  EXPECT_EQ(world.ballManager->currentBallCount(), 0);
  EXPECT_EQ(label->text(), "4");
  // The same event hides a circle generator's label; here it must stay.
  world.raise(Events::NEXT_LEVEL_PART_TRANSITION_ON, Vorn::ObjectPayload());
  EXPECT_TRUE(label->gameObject().activeSelf());
}

TEST_F(BallGeneratorTest, DestroyHandsTheGeneratorToThePool) {
  CircleBallGenerator* generator = makeGenerator({5.5f, 5.5f, 0.f}, 3);
  generator->initialize(*terrain);
  generator->destroy();
  EXPECT_FALSE(generator->gameObject().activeSelf());
  EXPECT_EQ(generator->transform().parent(), &world.pooler->transform());
  world.frames(3);
  // The one ball comes from initialize() and outlives the generator's return; three more frames
  // would otherwise have completed the count of 3.
  EXPECT_EQ(world.ballManager->currentBallCount(), 1) << "spawning stops with the generator";
}

}  // namespace
