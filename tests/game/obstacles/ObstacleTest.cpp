/*
 * Drives a saw, a spike and a spinning wheel in a simulated world and checks the terrain they cut,
 * the way they move and what happens to bodies that touch the saw. The fixture prepares a terrain
 * first, and obstacles are wired on inactive objects and switched on once their fields are set.
 * The clipping shapes must be initialized with the terrain before the obstacle's own initialize(),
 * which sizes them and does the carving. Time passes only through world.seconds() and
 * world.frames(), so each test decides how long an obstacle runs.
 */
#include "game/obstacles/SawObstacle.h"

#include <gtest/gtest.h>

#include "engine/physics2d/Collider2D.h"
#include "framework/components/CollisionListener2D.h"
#include "game/balls/Ball.h"
#include "game/camera/DynamicCameraData.h"
#include "game/obstacles/RotateItem.h"
#include "game/obstacles/SpikeObstacle.h"
#include "game/terrain/DestructibleTerrain.h"
#include "support/GameplayWorld.h"
#include "tests/game/terrain/TerrainFixture.h"

namespace {

using test::GameplayWorld;
using VornCore::Ball;

// A 20 x 20 terrain at the origin for the obstacles to carve.
class ObstacleTest : public ::testing::Test {
 protected:
  ObstacleTest() {
    {
      // The inner braces close the batch before terrain->initialize() runs, so the camera data
      // component and the resolution are in place by then.
      engine::SceneRuntime::ActivationBatch batch(world.runtime);
      engine::GameObject* object = world.runtime.createObject("Terrain");
      object->addComponent<VornCore::DynamicCameraData>();
      terrain = object->addComponent<DestructibleTerrain>();
      terrain->resolutionX = terrain->resolutionY = 20;
    }
    terrain->initialize();
  }

  // The new object is parented to the obstacle's root, so the localPosition values the tests read
  // are offsets from the obstacle's centre.
  template <class T>
  T* child(engine::GameObject& parent, const char* name) {
    return world.runtime.createObject(name, &parent.transform())->addComponent<T>();
  }

  // A default saw at (10, 10): blade with its relay and spin, the channel's three shapes.
  SawObstacle* makeSaw(float start = 0.f, int direction = 1) {
    engine::GameObject* root = world.runtime.createObject("Saw");
    // The root stays inactive until the references and start values are set, so its components
    // wake with their fields filled.
    root->setActive(false);
    root->transform().setPosition({10.f, 10.f, 0.f});
    auto* blade = child<engine::CircleCollider2D>(*root, "Blade");
    blade->gameObject().addComponent<Vorn::CollisionListener2D>();
    spin = blade->gameObject().addComponent<VornCore::RotateItem>();
    rect = child<VornCore::AwakeRectClipper>(*root, "Channel");
    left = child<AwakeCircleClipper>(*root, "Left");
    right = child<AwakeCircleClipper>(*root, "Right");
    auto saw = root->addComponent<SawObstacle>();
    engine::setField(*saw, "_sawCollider", GameplayWorld::refTo(*blade));
    engine::setField(*saw, "_rectClipper", GameplayWorld::refTo(*rect));
    engine::setField(*saw, "_leftCircleClipper", GameplayWorld::refTo(*left));
    engine::setField(*saw, "_rightCircleClipper", GameplayWorld::refTo(*right));
    engine::setField(*saw, "_rotateItem", GameplayWorld::refTo(*spin));
    engine::setField(*saw, "_startNormalizedPos", start);
    engine::setField(*saw, "_initialDirection", direction);
    root->setActive(true);
    // The casts give the list one element type, since the shapes differ in class. The saw itself
    // is left uninitialized, so a test can measure the ground first or leave the saw idle.
    for (VornCore::BaseClipper* shape : {static_cast<VornCore::BaseClipper*>(rect), static_cast<VornCore::BaseClipper*>(left),
                                         static_cast<VornCore::BaseClipper*>(right)})
      shape->initialize(*terrain);
    bladeTransform = &blade->transform();
    return saw;
  }

  GameplayWorld world;
  DestructibleTerrain* terrain = nullptr;
  // These pointers are null until makeSaw() runs, and then refer to the latest saw built.
  VornCore::RotateItem* spin = nullptr;
  VornCore::AwakeRectClipper* rect = nullptr;
  AwakeCircleClipper* left = nullptr;
  AwakeCircleClipper* right = nullptr;
  engine::Transform* bladeTransform = nullptr;
};

TEST_F(ObstacleTest, ADefaultSawCarvesItsChannelAndBouncesBetweenItsEnds) {
  SawObstacle* saw = makeSaw();
  double full = terraintest::solidArea(*terrain->block(10, 10));
  saw->initialize();
  // The channel is a rectangle with a round cap at each end: the cap radius is half the height,
  // 1.9 / 2 = 0.95, and the caps sit half the width from the centre, 4.2 / 2 = 2.1.
  EXPECT_NEAR(rect->width(), 4.2f, 0.01f);
  EXPECT_NEAR(rect->height(), 1.9f, 0.01f);
  EXPECT_FLOAT_EQ(left->clipperRadius(), 0.95f);
  EXPECT_FLOAT_EQ(right->clipperRadius(), 0.95f);
  EXPECT_FLOAT_EQ(left->transform().localPosition().x, -2.1f);
  EXPECT_FLOAT_EQ(right->transform().localPosition().x, 2.1f);
  EXPECT_EQ(bladeTransform->localScale(), (engine::Vector3{1.5f, 1.5f, 1.f}));
  EXPECT_FLOAT_EQ(spin->angularSpeed(), 45.f);
  EXPECT_LT(terraintest::solidArea(*terrain->block(10, 10)), full * 0.2) << "the channel is carved at once";

  // A field value of 1 sends the blade left first. It covers 2 units in half a second and turns at
  // the left end, so direction() already reads 1; one more second carries it 4 units to the right
  // end.
  world.seconds(0.5f);
  EXPECT_NEAR(bladeTransform->localPosition().x, -2.f, 0.1f);
  EXPECT_EQ(saw->direction(), 1.f);
  world.seconds(1.f);
  EXPECT_NEAR(bladeTransform->localPosition().x, 2.f, 0.1f);
}

TEST_F(ObstacleTest, ASawStartedAtItsRightEndMovingRightTurnsOnItsFirstStep) {
  // Position 0.5 is the right end of the travel, and a field value of 0 reads back as direction 1.
  // With no room left to move right, the turn must show within three frames.
  SawObstacle* saw = makeSaw(0.5f, 0);
  saw->initialize();
  EXPECT_EQ(saw->direction(), 1.f);
  world.frames(3);
  EXPECT_EQ(saw->direction(), -1.f);
  EXPECT_LT(saw->normalizedPos(), 0.5f);
}

TEST_F(ObstacleTest, AnUninitialisedSawStaysPut) {
  // The off-centre start of 0.25 would move the blade as soon as it was applied, so x = 0 shows
  // that neither start position nor motion takes effect before initialize().
  makeSaw(0.25f);
  world.seconds(0.5f);
  EXPECT_EQ(bladeTransform->localPosition().x, 0.f);
}

TEST_F(ObstacleTest, ABallTouchingTheSawIsRemovedAndOtherBodiesAreNot) {
  SawObstacle* saw = makeSaw();
  saw->initialize();
  // Without gravity both bodies keep to the channel's centre line. Each starts 1.5 units from the
  // saw's centre at speed 5, which is 0.3 seconds away, so one second is ample.
  engine::Physics2D::setGravity({0.f, 0.f});
  // Both roll along the channel into the blade.
  Ball* ball = world.spawnBall({11.5f, 10.f, 0.f});
  ball->rb()->setVelocity({-5.f, 0.f});
  engine::GameObject* rock = world.runtime.createObject("Rock");
  rock->transform().setPosition({8.5f, 10.f, 0.f});
  rock->addComponent<engine::CircleCollider2D>()->setRadius(0.16f);
  rock->addComponent<engine::Rigidbody2D>()->setVelocity({5.f, 0.f});
  world.seconds(1.f);
  EXPECT_FALSE(ball->gameObject().activeSelf());
  // The count shows that the ball has also left the manager's tally, beyond being switched off.
  EXPECT_EQ(world.ballManager->currentBallCount(), 0);
  EXPECT_TRUE(rock->activeSelf());
}

TEST_F(ObstacleTest, ASpikeCarvesAPocketItsSizePlusTheMargin) {
  struct Case {
    float margin;
    engine::Vector2 clip;
    float lift;
  };
  // A 1 x 2 body with margin 0.6 gives 1.6 x 2.6. The lift of 0.2 keeps the pocket's lower edge
  // where margin 0.2 puts it: 0 - 2.2 / 2 and 0.2 - 2.6 / 2 are both -1.1, so the extra height
  // goes upward.
  for (const Case& c : {Case{0.2f, {1.2f, 2.2f}, 0.f}, Case{0.6f, {1.6f, 2.6f}, 0.2f}}) {
    engine::GameObject* root = world.runtime.createObject("Spike");
    root->setActive(false);
    root->transform().setPosition({5.f, 5.f, 0.f});
    auto* collider = child<engine::BoxCollider2D>(*root, "Body");
    collider->setSize({1.f, 2.f});
    auto* pocket = child<VornCore::AwakeRectClipper>(*root, "Pocket");
    auto spike = root->addComponent<VornCore::SpikeObstacle>();
    engine::setField(*spike, "_collider", GameplayWorld::refTo(*collider));
    engine::setField(*spike, "_rectClipper", GameplayWorld::refTo(*pocket));
    engine::setField(*spike, "_additionalClipSize", c.margin);
    root->setActive(true);
    world.frames(1);  // the static collider is built in the physics step
    pocket->initialize(*terrain);
    spike->initialize();
    // Box2D's bounds carry its polygon skin of 0.01 on each side.
    EXPECT_NEAR(spike->clipSize().x, c.clip.x, 0.025f) << c.margin;
    EXPECT_NEAR(spike->clipSize().y, c.clip.y, 0.025f) << c.margin;
    // The pocket is compared with the spike's own clipSize(), which already contains the skin, so
    // a much tighter tolerance holds here.
    EXPECT_NEAR(pocket->pureHeight(), spike->clipSize().y, 1e-5f);
    EXPECT_NEAR(pocket->transform().localPosition().y, c.lift, 1e-5f) << c.margin;
  }
}

TEST(RotateItemTest, TurnsAQuarterTurnAboutItsAxisPerSecondAtNinetyDegrees) {
  GameplayWorld world;
  engine::GameObject* object = world.runtime.createObject("Wheel");
  object->setActive(false);
  auto spin = object->addComponent<VornCore::RotateItem>();
  // With this axis value the wheel's up vector swings from y to z, so it turns about x. No speed
  // is set, so the quarter turn rests on the component's default; fabs accepts either sense of
  // rotation.
  engine::setField(*spin, "_axis", 2);
  object->setActive(true);
  world.seconds(1.f);
  engine::Vector3 up = object->transform().up();
  EXPECT_NEAR(up.y, 0.f, 0.03f);
  EXPECT_NEAR(std::fabs(up.z), 1.f, 0.03f);
}

}  // namespace
