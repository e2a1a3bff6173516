/*
 * Drives rigid bodies through whole runtime frames and compares their motion with values worked
 * out by hand. The cube helper makes a unit box body without gravity or angular drag by default,
 * so the expected speeds follow from mass, inertia and the step length alone. Some effects must
 * show at once, such as impulses, clamped spin and ray casts after a collider change, while others
 * must wait for the next step. Tests that loop over cases destroy their body at the end of each
 * pass, so the next one starts in an empty scene.
 */
#include "engine/physics3d/Rigidbody.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/CapsuleCollider.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRuntime.h"
#include "tests/support/VectorNear.h"

using namespace engine;
using test::expectNear;

namespace {

// Expected velocities below multiply by this value once, which holds as long as one frame of this
// length runs exactly one physics step.
constexpr float kStep = 0.02f;

struct RigidbodyTest : ::testing::Test {
  SceneRuntime runtime;
  Physics3D physics{runtime};

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) runtime.frame(kStep);
  }
  // A 1 x 1 x 1 box body: its inertia is mass / 6 about every axis.
  Rigidbody* cube(std::string name, Vector3 at, float mass = 1.f, bool gravity = false) {
    GameObject* o = runtime.createObject(std::move(name));
    o->transform().setPosition(at);
    auto rb = o->addComponent<Rigidbody>();
    rb->setMass(mass);
    rb->setUseGravity(gravity);
    // Drag would slow the spin a little in each step and spoil the exact angular velocities
    // compared below.
    rb->setAngularDrag(0.f);
    o->addComponent<BoxCollider>();
    return rb;
  }
};

TEST_F(RigidbodyTest, FallsUnderGravityAndComesToRestOnAStaticCollider) {
  GameObject* floor = runtime.createObject("Floor");
  floor->transform().setPosition({0.f, -0.5f, 0.f});
  floor->addComponent<BoxCollider>()->size = {10.f, 1.f, 10.f};
  GameObject* ball = runtime.createObject("Ball");
  ball->transform().setPosition({0.f, 3.f, 0.f});
  ball->addComponent<Rigidbody>();
  ball->addComponent<SphereCollider>()->radius = 0.5f;
  // Same height but no gravity: it must stay put, which shows that the fall comes from gravity and
  // not from stepping.
  Rigidbody* floating = cube("Floating", {5.f, 3.f, 0.f});

  step(5);
  EXPECT_LT(ball->transform().position().y, 3.f) << "the pose is written back";
  EXPECT_LT(ball->getComponent<Rigidbody>()->velocity().y, 0.f);
  expectNear(floating->transform().position(), {5.f, 3.f, 0.f});
  // The remaining drop to the floor takes well under one of these four seconds; the rest is for
  // settling. The floor's top is at y 0, so a ball of radius 0.5 rests with its centre at 0.5.
  step(200);
  EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f) << "resting on the floor";
  EXPECT_NEAR(Physics3D::gravity().y, -9.81f, 1e-6f);
}

TEST_F(RigidbodyTest, ForceModesChangeTheVelocityAsTheyShould) {
  // Force and Impulse divide by mass or inertia, the other two modes do not. Force and
  // Acceleration also scale with the step. For Force that gives 4 / 2 * 0.02 = 0.04, and for the
  // torque 0.5 / (2 / 6) * 0.02 = 0.03.
  struct Case {
    ForceMode mode;
    Vector3 velocity;         // after one step, mass 2, push (4, 0, 0)
    Vector3 angular;          // after one step, torque (0, 0, 0.5), inertia 2 / 6
    bool atOnce;
  };
  const Case cases[] = {
      {ForceMode::Force, {4.f / 2.f * kStep, 0.f, 0.f}, {0.f, 0.f, 1.5f * kStep}, false},
      {ForceMode::Acceleration, {4.f * kStep, 0.f, 0.f}, {0.f, 0.f, 0.5f * kStep}, false},
      {ForceMode::Impulse, {2.f, 0.f, 0.f}, {0.f, 0.f, 1.5f}, true},
      {ForceMode::VelocityChange, {4.f, 0.f, 0.f}, {0.f, 0.f, 0.5f}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.mode));
    Rigidbody* rb = cube("Cube", {0.f, 0.f, 0.f}, 2.f);
    rb->addForce({4.f, 0.f, 0.f}, c.mode);
    rb->addTorque({0.f, 0.f, 0.5f}, c.mode);
    if (c.atOnce) {
      expectNear(rb->velocity(), c.velocity, 1e-4f);
      expectNear(rb->angularVelocity(), c.angular, 1e-4f);
    } else {
      // Force and Acceleration are stored until the step, so the velocity must still be zero here.
      expectNear(rb->velocity(), Vector3::zero(), 1e-6f);
    }
    // Runs for the immediate modes too: their values must stay the same, so a push already applied
    // is not added again by the step.
    step();
    expectNear(rb->velocity(), c.velocity, 1e-4f);
    expectNear(rb->angularVelocity(), c.angular, 1e-4f);
    // The next cube is created at the same place and would otherwise overlap this one and be
    // pushed out by it.
    runtime.destroyImmediate(&rb->gameObject());
  }
}

TEST_F(RigidbodyTest, SpinNeverExceedsTheMaximumAngularVelocity) {
  Rigidbody* rb = cube("Bomb", {0.f, 0.f, 0.f});
  EXPECT_FLOAT_EQ(rb->maxAngularVelocity(), 7.f);
  // Asks for 100 rad/s in one go, and the cap of 7 already holds when the velocity is read back
  // before a step.
  rb->addTorque({0.f, 0.f, 100.f}, ForceMode::VelocityChange);
  EXPECT_NEAR(rb->angularVelocity().magnitude(), 7.f, 1e-4f);
  // Over 0.02 s that would add 36 rad/s, so the cap has to hold inside the step as well.
  rb->addTorque({0.f, 300.f, 0.f}, ForceMode::Force);  // 1800 rad/s/s for one step
  step();
  EXPECT_NEAR(rb->angularVelocity().magnitude(), 7.f, 1e-3f);
  rb->setMaxAngularVelocity(2.f);
  EXPECT_NEAR(rb->angularVelocity().magnitude(), 2.f, 1e-4f) << "a lower maximum clamps at once";
  // With no angular drag the spin neither decays nor climbs back, so it stays at the new maximum.
  step(10);
  EXPECT_NEAR(rb->angularVelocity().magnitude(), 2.f, 1e-3f);
  EXPECT_FALSE(rb->transform().rotation() == Quaternion::identity()) << "the spin turns the transform";
}

TEST_F(RigidbodyTest, ExplosionPushesAwayFallingOffWithDistanceAndLiftsByTheModifier) {
  // The push is force * (1 - distance / radius), so 1.5 out of 3 gives 10 * 0.5 = 5. Distance runs
  // to the body's centre: the cube at the rim has its near face at 2.5 and still gets nothing.
  // Radius 0 switches the falloff off, and a body right at the centre is sent straight up with the
  // full 10.
  struct Case {
    const char* name;
    Vector3 body;
    float radius;
    float upwards;
    Vector3 velocity;  // force 10 from the origin, as an impulse on mass 1
  };
  // The modifier lowers the point pushed from by 1, which tilts the direction to (1.5, 1, 0). The
  // strength stays 5, because the falloff still uses the unmodified distance of 1.5.
  const Vector3 lifted = Vector3{1.5f, 1.f, 0.f}.normalized() * 5.f;
  const Case cases[] = {
      {"half the radius", {1.5f, 0.f, 0.f}, 3.f, 0.f, {5.f, 0.f, 0.f}},
      {"at the rim", {0.f, -3.f, 0.f}, 3.f, 0.f, {0.f, 0.f, 0.f}},
      {"beyond the radius", {0.f, 0.f, 3.5f}, 3.f, 0.f, {0.f, 0.f, 0.f}},
      {"radius 0 pushes fully", {0.f, 0.f, 20.f}, 0.f, 0.f, {0.f, 0.f, 10.f}},
      {"upwards modifier", {1.5f, 0.f, 0.f}, 3.f, 1.f, lifted},
      {"at the centre", {0.f, 0.f, 0.f}, 3.f, 0.f, {0.f, 10.f, 0.f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rigidbody* rb = cube("Fragment", c.body);
    rb->addExplosionForce(10.f, Vector3::zero(), c.radius, c.upwards, ForceMode::Impulse);
    expectNear(rb->velocity(), c.velocity, 1e-4f);
    runtime.destroyImmediate(&rb->gameObject());
  }
}

TEST_F(RigidbodyTest, CodeMovesTeleportDynamicBodiesAndDriveKinematicOnes) {
  Rigidbody* thrown = cube("Thrown", {0.f, 0.f, 0.f});
  thrown->setVelocity({1.f, 0.f, 0.f});
  step();
  // A dynamic body takes this as a teleport. The next step adds 1 * 0.02 on top, giving 10.02.
  thrown->transform().setPosition({10.f, 0.f, 0.f});
  step();
  EXPECT_NEAR(thrown->transform().position().x, 10.f + kStep, 1e-4f) << "moved and kept its velocity";

  Rigidbody* pusher = cube("Pusher", {0.f, 5.f, 0.f});
  pusher->setIsKinematic(true);
  // Two half widths make 1, so the gap is 0.2 and the boxes meet on about the fourth move of 0.05.
  Rigidbody* pushed = cube("Pushed", {1.2f, 5.f, 0.f});
  for (int i = 1; i <= 20; ++i) {
    pusher->transform().setPosition({0.05f * float(i), 5.f, 0.f});
    step();
  }
  EXPECT_NEAR(pusher->transform().position().x, 1.f, 1e-5f) << "kinematic bodies are never pushed";
  // The pusher ends with its face at x 1.5, so the pushed cube's centre must be near 2 or beyond;
  // 1.9 leaves room for slight overlap.
  EXPECT_GT(pushed->transform().position().x, 1.9f) << "but push dynamic ones";
}

TEST_F(RigidbodyTest, CollidersOnChildrenShapeTheBodyAndRayCastsNameThem) {
  GameObject* root = runtime.createObject("Padlock");
  // The body sits on the root, which has no collider of its own; its shape comes from the two
  // children.
  root->addComponent<Rigidbody>()->setUseGravity(false);
  GameObject* left = runtime.createObject("Left", &root->transform());
  left->transform().setLocalPosition({-2.f, 0.f, 0.f});
  auto leftBox = left->addComponent<BoxCollider>();
  GameObject* right = runtime.createObject("Right", &root->transform());
  right->transform().setLocalPosition({2.f, 0.f, 0.f});
  auto rightCapsule = right->addComponent<CapsuleCollider>();
  rightCapsule->direction = 0;  // along x: 2 long, 1 thick

  EXPECT_EQ(leftBox->attachedRigidbody(), root->getComponent<Rigidbody>());
  auto hit = Physics3D::raycast(Vector3{-2.f, 0.f, -5.f}, Vector3::forward());
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, leftBox);
  // From z -5 to the unit box's face at z -0.5.
  EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
  hit = Physics3D::raycast(Vector3{5.f, 0.f, 0.f}, Vector3::left());
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, rightCapsule);
  // The capsule is centred at x 2 and reaches 1 further along x, so its tip is at 3, two units
  // from the start.
  EXPECT_NEAR(hit->distance, 2.f, 1e-3f);
  expectNear(hit->normal, Vector3::right());
  // Asking the collider itself ignores everything in front of it. The box's right face is at x
  // -1.5, hence 6.5 from x 5, and a reach of 6 falls short.
  auto own = leftBox->raycast({{5.f, 0.f, 0.f}, Vector3::left()}, 100.f);
  ASSERT_TRUE(own) << "the box alone, behind the capsule";
  EXPECT_EQ(own->collider, leftBox);
  EXPECT_NEAR(own->distance, 6.5f, 1e-4f);
  EXPECT_FALSE(leftBox->raycast({{5.f, 0.f, 0.f}, Vector3::left()}, 6.f));
}

TEST_F(RigidbodyTest, ColliderAndBodyChangesReachTheWorldBeforeTheNextQuery) {
  Rigidbody* rb = cube("Door", {0.f, 0.f, 0.f});
  auto* box = rb->getComponent<BoxCollider>();
  const Vector3 from{0.f, 0.f, -5.f};
  // Returns -1 for a miss, which no real distance can equal. No frame runs between the changes and
  // these calls, so each query has to pick up pending changes by itself.
  auto distance = [&]() {
    auto hit = Physics3D::raycast(from, Vector3::forward());
    return hit ? hit->distance : -1.f;
  };
  EXPECT_NEAR(distance(), 4.5f, 1e-4f);
  // The half size grows from 0.5 to 1.5, bringing the face from 4.5 to 3.5 away.
  box->size = {3.f, 3.f, 3.f};
  EXPECT_NEAR(distance(), 3.5f, 1e-4f) << "a bigger shape";
  box->setEnabled(false);
  EXPECT_EQ(distance(), -1.f);
  box->setEnabled(true);
  EXPECT_NEAR(distance(), 3.5f, 1e-4f);

  rb->setEnabled(false);
  rb->setEnabled(true);
  EXPECT_NEAR(distance(), 3.5f, 1e-4f) << "a body back on takes its colliders again";
  EXPECT_EQ(box->attachedRigidbody(), rb);

  // Gravity is turned on so that a body left behind would show: ten steps would drop it by about
  // 0.2. The ray would still hit the 3 unit box at the same distance, so the position check below
  // is what catches it.
  rb->setUseGravity(true);
  // Destroys the component alone; the object and its collider live on, but rb must not be used
  // after this.
  runtime.destroyImmediate(rb);
  step(10);
  EXPECT_NEAR(distance(), 3.5f, 1e-4f) << "without its body the collider stays, static";
  expectNear(box->transform().position(), Vector3::zero());
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
}

}  // namespace
