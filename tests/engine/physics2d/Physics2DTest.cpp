/*
 * Drives the 2D physics through a scene runtime in equal frames and checks what game objects see
 * of it: poses, sleep, contact notices, queries, joints and materials. A test builds its objects
 * with the fixture's helpers, advances the runtime with step, then compares transforms or the
 * shared log that the receivers write to. Notices are handed out after the physics step, so
 * handlers may deactivate, destroy or create objects, and several tests pin down who still hears
 * what afterwards. Long runs of about a hundred frames give bodies time to come to rest and fall
 * asleep.
 */
#include "engine/physics2d/Physics2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ContactReceiver2D.h"
#include "engine/physics2d/HingeJoint2D.h"
#include "engine/physics2d/PhysicsMaterial2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRuntime.h"

using namespace engine;

namespace {

// Fifty frames make a second, so step(30) covers 0.6 s, enough for a ball to drop the quarter unit
// that many tests give it.
constexpr float kFrame = 0.02f;

// Logs a notice as "tag.kind:other object" and can then act on the other object from inside the
// handler. The entry is written first, so it is in the log whatever the action does.
struct Recorder : Component, ContactReceiver2D {
  std::vector<std::string>* log = nullptr;
  std::string tag;
  bool deactivateOnEnter = false;
  bool destroyOnEnter = false;
  // Stays repeat for as long as a contact is updated, so they are logged on request; otherwise
  // they would swamp the tests that compare the whole log.
  bool logStays = false;
  Ref<Component> freeOnEnter;  // freed at once by the enter handler
  Recorder(std::vector<std::string>& l, std::string t) : log(&l), tag(std::move(t)) {}
  void onCollisionEnter2D(const Collision2D& c) override {
    log->push_back(tag + ".enter:" + c.gameObject->name());
    if (deactivateOnEnter) c.gameObject->setActive(false);
    if (destroyOnEnter) SceneRuntime::current().destroy(c.gameObject);
    if (freeOnEnter) SceneRuntime::current().destroyImmediate(freeOnEnter.get());
  }
  void onCollisionStay2D(const Collision2D& c) override {
    if (logStays) log->push_back(tag + ".stay:" + c.gameObject->name());
  }
  void onTriggerStay2D(Collider2D& other) override {
    if (logStays) log->push_back(tag + ".triggerStay:" + other.gameObject().name());
  }
  void onCollisionExit2D(const Collision2D& c) override { log->push_back(tag + ".exit:" + c.gameObject->name()); }
  void onTriggerEnter2D(Collider2D& other) override {
    log->push_back(tag + ".trigger:" + other.gameObject().name());
    if (deactivateOnEnter) other.gameObject().setActive(false);
  }
};

// Hears the triggers it enters and nothing else, as the game's balls do; logs whatever reaches it.
struct TriggerEntries : Component, ContactReceiver2D {
  std::vector<std::string>* log = nullptr;
  void onCollisionEnter2D(const Collision2D& c) override { log->push_back("ball.enter:" + c.gameObject->name()); }
  void onCollisionStay2D(const Collision2D& c) override { log->push_back("ball.stay:" + c.gameObject->name()); }
  void onTriggerEnter2D(Collider2D& other) override { log->push_back("ball.trigger:" + other.gameObject().name()); }
  void onTriggerExit2D(Collider2D& other) override { log->push_back("ball.triggerExit:" + other.gameObject().name()); }
  // The handlers for the other notices stay in place so that one delivered in spite of this mask
  // shows up in the log.
  std::uint8_t contactInterests() const override { return ContactInterest2D::TriggerEnter; }
};

struct Physics2DTest : ::testing::Test {
  SceneRuntime runtime;
  // Takes the runtime by reference, so it has to be declared after it and is destroyed before it.
  Physics2D physics{runtime};
  std::vector<std::string> log;

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) runtime.frame(kFrame);
  }
  GameObject* ball(std::string name, Vector2 at, float radius = 0.25f) {
    GameObject* o = runtime.createObject(std::move(name));
    // Box2D knows x and y alone; the z of 3 lets a test see that writing the pose back leaves z as
    // it was.
    o->transform().setPosition({at.x, at.y, 3.f});
    o->addComponent<Rigidbody2D>();
    o->addComponent<CircleCollider2D>()->setRadius(radius);
    return o;
  }
  // Has no rigidbody, so the collider acts as static ground. The position is the centre: a floor
  // of height 1 at y = 0 has its top at 0.5, and a ball of radius 0.25 rests on it at y = 0.75.
  GameObject* ground(std::string name, Vector2 at, Vector2 size) {
    GameObject* o = runtime.createObject(std::move(name));
    o->transform().setPosition({at.x, at.y, 0.f});
    o->addComponent<BoxCollider2D>()->setSize(size);
    return o;
  }
};

TEST_F(Physics2DTest, DynamicBodyFallsAndWritesPoseBackKeepingZ) {
  GameObject* b = ball("Ball", {0.f, 5.f});
  step(10);
  Vector3 p = b->transform().position();
  EXPECT_LT(p.y, 5.f);
  EXPECT_FLOAT_EQ(p.z, 3.f);
  EXPECT_NEAR(Physics2D::gravity().y, -9.81f, 1e-6f);
}

TEST_F(Physics2DTest, NoticesArriveAfterTheStepToBothSidesAndSkipDeactivatedObjects) {
  GameObject* floor = ground("Floor", {0.f, 0.f}, {10.f, 1.f});
  GameObject* b = ball("Ball", {0.f, 1.f});
  floor->addComponent<Recorder>(log, "floor")->deactivateOnEnter = true;  // deactivates the ball
  b->addComponent<Recorder>(log, "ball");
  step(30);
  // The floor's handler deactivated the ball, so the ball's own notice is skipped; the floor
  // then hears the contact end.
  EXPECT_EQ(log, (std::vector<std::string>{"floor.enter:Ball", "floor.exit:Ball"}));
  EXPECT_FALSE(b->activeSelf());
}

TEST_F(Physics2DTest, TriggerNoticesGoToTheBodyObjectToo) {
  GameObject* zone = ground("Zone", {0.f, 0.f}, {4.f, 4.f});
  zone->getComponent<BoxCollider2D>()->setIsTrigger(true);
  GameObject* body = ball("Body", {0.f, 0.5f});
  body->getComponent<CircleCollider2D>()->setIsTrigger(false);
  GameObject* child = runtime.createObject("Child", &body->transform());
  // The child has a collider but no body of its own, so it counts as part of the parent's body.
  // The body object therefore hears the zone twice, once for its own collider and once for the
  // child's, while the child hears it once.
  child->addComponent<CircleCollider2D>();
  body->addComponent<Recorder>(log, "body");
  child->addComponent<Recorder>(log, "child");
  step();
  std::sort(log.begin(), log.end());  // Box2D's contact order is its own
  EXPECT_EQ(log, (std::vector<std::string>{"body.trigger:Zone", "body.trigger:Zone", "child.trigger:Zone"}));
  EXPECT_EQ(child->getComponent<CircleCollider2D>()->attachedRigidbody(), body->getComponent<Rigidbody2D>());
}

TEST_F(Physics2DTest, EdgeColliderWeldsClosePointsAndBallsRestOnIt) {
  GameObject* e = runtime.createObject("Edge");
  auto edge = e->addComponent<EdgeCollider2D>();
  // The three points around x = 0 lie within 0.0015 of each other, closer than Box2D's linear slop
  // of 0.005, so they have to merge. The ball is dropped right on that spot.
  edge->setPoints({{-3.f, 0.f}, {0.f, 0.f}, {0.001f, 0.f}, {0.0015f, 0.f}, {3.f, 0.f}});
  EXPECT_NEAR(edge->bounds().min().x, -3.f, 0.011f);  // Box2D pads edges by its polygon radius
  GameObject* b = ball("Ball", {0.f, 1.f});
  b->addComponent<Recorder>(log, "ball");
  step(150);
  EXPECT_NEAR(b->transform().position().y, 0.25f, 0.02f);
  EXPECT_EQ(log.front(), "ball.enter:Edge");
}

TEST_F(Physics2DTest, EdgeRebuildWakesOnlyWhatTheChangedSegmentsTouch) {
  auto edge = runtime.createObject("Floor")->addComponent<EdgeCollider2D>();
  edge->setPoints({{-6.f, 0.f}, {-2.f, 0.f}, {2.f, 0.f}, {6.f, 0.f}});
  auto* left = ball("Left", {-4.f, 0.5f})->getComponent<Rigidbody2D>();
  auto* right = ball("Right", {4.f, 0.5f})->getComponent<Rigidbody2D>();
  step(150);
  // The wake checks below mean something only if both balls are asleep at this point.
  ASSERT_TRUE(left->isSleeping());
  ASSERT_TRUE(right->isSleeping());
  // Only the last segment changes: it tilts away under the right ball.
  edge->setPoints({{-6.f, 0.f}, {-2.f, 0.f}, {2.f, 0.f}, {6.f, -3.f}});
  // Read before any further step, so it is setPoints itself that wakes the ball. The new segment
  // passes x = 4 at y = -1.5, well below where the ball lay.
  EXPECT_FALSE(right->isSleeping());
  EXPECT_TRUE(left->isSleeping()) << "a ball on an unchanged segment keeps sleeping";
  EXPECT_NEAR(edge->bounds().min().y, -3.f, 0.011f);
  step(20);
  EXPECT_LT(right->transform().position().y, 0.f);
  // A trigger flag replaces every segment: the left ball wakes and falls through.
  edge->setIsTrigger(true);
  // Again no step lies between the change and this check; the steps that follow show the ball
  // dropping through what is now a trigger.
  EXPECT_FALSE(left->isSleeping());
  step(20);
  EXPECT_LT(left->transform().position().y, 0.f);
}

TEST_F(Physics2DTest, SleepZeroesVelocityAndWakeUpResumes) {
  GameObject* b = ball("Ball", {0.f, 5.f});
  auto* rb = b->getComponent<Rigidbody2D>();
  rb->setVelocity({3.f, 2.f});
  rb->sleep();
  EXPECT_TRUE(rb->isSleeping());
  EXPECT_EQ(rb->velocity(), Vector2::zero());
  // A sleeping body is not moved by gravity, so the ball hangs at its height although nothing
  // holds it.
  step(5);
  EXPECT_FLOAT_EQ(b->transform().position().y, 5.f);
  rb->wakeUp();
  step(5);
  EXPECT_LT(b->transform().position().y, 5.f);
}

TEST_F(Physics2DTest, StaticColliderFollowsItsTransformAndWakesWhatItLeaves) {
  GameObject* floor = ground("Floor", {0.f, 0.f}, {2.f, 1.f});
  GameObject* b = ball("Ball", {0.f, 0.75f});
  step(100);
  auto* rb = b->getComponent<Rigidbody2D>();
  ASSERT_TRUE(rb->isSleeping());
  float restY = b->transform().position().y;
  // Nothing touches the sleeping ball here. Unless moving the floor woke it, it would stay asleep
  // in mid-air.
  floor->transform().setPosition({20.f, 0.f, 0.f});
  floor->transform().setLocalScale({2.f, 1.f, 1.f});
  step(10);
  EXPECT_LT(b->transform().position().y, restY - 0.1f) << "the ball falls once the floor has gone";
  Bounds bounds = floor->getComponent<BoxCollider2D>()->bounds();
  // The width of 2 scaled by 2 makes 4, centred on x = 20: from 18 to 22.
  EXPECT_NEAR(bounds.min().x, 18.f, 0.02f);
  EXPECT_NEAR(bounds.max().x, 22.f, 0.02f);
}

// Box2D keeps no box for the shapes of a body that is not simulated; the bounds and the
// rebuild of such a collider still use where its shape is.
TEST_F(Physics2DTest, ABodyThatIsNotSimulatedKeepsTheBoundsOfItsShape) {
  GameObject* b = ball("Ball", {2.f, 3.f}, 0.5f);
  b->getComponent<Rigidbody2D>()->setSimulated(false);
  step();
  b->getComponent<CircleCollider2D>()->setRadius(1.f);
  step();
  Bounds bounds = b->getComponent<CircleCollider2D>()->bounds();
  // The new radius of 1 around the unmoved centre (2, 3) puts the left side at x = 1 and the top
  // at y = 4.
  EXPECT_NEAR(bounds.min().x, 1.f, 1e-4f);
  EXPECT_NEAR(bounds.max().y, 4.f, 1e-4f);
}

TEST_F(Physics2DTest, OverlapQueriesFilterByLayerMaskAndCollisionMatrix) {
  GameObject* a = ground("A", {0.f, 0.f}, {1.f, 1.f});
  GameObject* b = ground("B", {1.5f, 0.f}, {1.f, 1.f});
  b->setLayer(5);
  GameObject* far = ground("Far", {10.f, 0.f}, {1.f, 1.f});
  (void)far;
  step();
  // The circle spans x from 0.25 to 1.25, so it meets A, which ends at 0.5, and B, which begins at
  // 1; Far is out of reach.
  EXPECT_EQ(Physics2D::overlapCircleAll({0.75f, 0.f}, 0.5f).size(), 2u);
  // The mask has one bit per layer, so 1 << 5 admits layer 5 alone.
  auto onlyFive = Physics2D::overlapCircleAll({0.75f, 0.f}, 0.5f, 1u << 5);
  ASSERT_EQ(onlyFive.size(), 1u);
  EXPECT_EQ(&onlyFive[0]->gameObject(), b);
  EXPECT_EQ(Physics2D::overlapBoxAll({0.f, 0.f}, {0.2f, 0.2f}, 45.f).front()->gameObject().name(), "A");
  RaycastHit2D hit = Physics2D::raycast({-5.f, 0.f}, {1.f, 0.f});
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit.collider->gameObject(), a);
  // The ray starts at x = -5 and meets A's left side at x = -0.5.
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);

  Physics2D::ignoreLayerCollision(0, 5);
  // Asked with the layers swapped, because the setting belongs to the pair and not to an order.
  EXPECT_TRUE(Physics2D::getIgnoreLayerCollision(5, 0));
  // Dropped straight above B, where it would come to rest at y = 0.75 if the two layers still
  // collided.
  GameObject* dropped = ball("Dropped", {1.5f, 2.f});
  dropped->setLayer(0);
  step(60);
  EXPECT_LT(dropped->transform().position().y, -1.f) << "layer 0 passes through layer 5";
}

TEST_F(Physics2DTest, HingeJointBreaksWhenItsForceIsExceeded) {
  GameObject* hanging = ball("Hanging", {0.f, 0.f});
  auto joint = hanging->addComponent<HingeJoint2D>();
  joint->breakForce = 1000.f;
  step(10);
  EXPECT_NEAR(hanging->transform().position().y, 0.f, 0.05f) << "held by the joint";
  // A Ref turns false once its object is destroyed, so it can tell that the joint has gone, where
  // a plain pointer could not be asked.
  Ref<HingeJoint2D> held(joint);
  hanging->getComponent<Rigidbody2D>()->addForce({0.f, -100000.f});
  step();
  EXPECT_FALSE(held);
  step(10);
  EXPECT_LT(hanging->transform().position().y, -0.15f);
}

TEST_F(Physics2DTest, ColliderCreatedFromAHandlerIsBuiltAfterTheStep) {
  // Box2D locks its world during a step and takes no new bodies then, so what a handler creates
  // has to be built outside it. The spawned box lies at y = -3, below the floor and out of the
  // ball's way.
  struct Spawner : Component, ContactReceiver2D {
    SceneRuntime* rt = nullptr;
    void onCollisionEnter2D(const Collision2D&) override {
      GameObject* o = rt->createObject("Spawned");
      o->transform().setPosition({0.f, -3.f, 0.f});
      o->addComponent<BoxCollider2D>();
    }
  };
  ground("Floor", {0.f, 0.f}, {10.f, 1.f})->addComponent<Spawner>()->rt = &runtime;
  ball("Ball", {0.f, 1.f});
  step(30);
  EXPECT_EQ(Physics2D::overlapCircleAll({0.f, -3.f}, 0.1f).size(), 1u);
}

TEST_F(Physics2DTest, NoticesSkipAnObjectAnEarlierHandlerDestroyed) {
  GameObject* floor = ground("Floor", {0.f, 0.f}, {10.f, 1.f});
  GameObject* b = ball("Ball", {0.f, 1.f});
  floor->addComponent<Recorder>(log, "floor")->destroyOnEnter = true;
  b->addComponent<Recorder>(log, "ball");
  step(30);
  // Counts entries instead of comparing the whole log, so the test holds whether or not the floor
  // also hears the contact end.
  EXPECT_EQ(std::count(log.begin(), log.end(), "floor.enter:Ball"), 1);
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.starts_with("ball."); }), 0)
      << "the ball was destroyed before its own notice";
  // The ball had the one circle collider in the scene, so an empty result shows it was really
  // destroyed.
  EXPECT_TRUE(runtime.findObjectsOfType<CircleCollider2D>(true).empty());
}

TEST_F(Physics2DTest, BodySettingsShapeTheMotion) {
  struct Case {
    const char* name;
    std::function<void(Rigidbody2D&)> setUp;
    Vector2 expectedMove;  // after 10 steps of 0.02 s; NaN for "falls"
  };
  const float kNaN = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      {"dynamic falls", [](Rigidbody2D&) {}, {0.f, kNaN}},
      {"no gravity", [](Rigidbody2D& rb) { rb.setGravityScale(0.f); }, {0.f, 0.f}},
      {"kinematic ignores gravity", [](Rigidbody2D& rb) { rb.setBodyType(RigidbodyType2D::Kinematic); }, {0.f, 0.f}},
      {"kinematic keeps its velocity",
       [](Rigidbody2D& rb) {
         rb.setBodyType(RigidbodyType2D::Kinematic);
         // One unit per second over 10 steps of 0.02 s gives the expected 0.2.
         rb.setVelocity({1.f, 0.f});
       },
       {0.2f, 0.f}},
      {"static", [](Rigidbody2D& rb) { rb.setBodyType(RigidbodyType2D::Static); }, {0.f, 0.f}},
      {"not simulated",
       [](Rigidbody2D& rb) {
         rb.setSimulated(false);
         rb.setVelocity({1.f, 0.f});
       },
       {0.f, 0.f}},
      {"impulse over the mass",
       [](Rigidbody2D& rb) {
         rb.setGravityScale(0.f);
         rb.setMass(2.f);
         // An impulse of 2 on a mass of 2 gives a speed of 1, hence 0.2 after 0.2 s. The mass must
         // be set first, as the impulse is turned into speed with the mass of that moment.
         rb.addForce({2.f, 0.f}, ForceMode2D::Impulse);
       },
       {0.2f, 0.f}},
  };
  for (const Case& c : cases) {
    GameObject* b = ball(c.name, {0.f, 5.f});
    c.setUp(*b->getComponent<Rigidbody2D>());
    step(10);
    Vector3 p = b->transform().position();
    EXPECT_NEAR(p.x, c.expectedMove.x, 0.01f) << c.name;
    // NaN compares unequal even to itself, so the marker can be recognised only through isnan. The
    // free fall it stands for covers about 0.2 units in 10 steps, which clears the 4.9 limit.
    if (std::isnan(c.expectedMove.y)) {
      EXPECT_LT(p.y, 4.9f) << c.name;
    } else {
      EXPECT_NEAR(p.y, 5.f + c.expectedMove.y, 0.01f) << c.name;
    }
    // Removed at once because the next case puts its ball in the same place and the two would
    // collide.
    runtime.destroyImmediate(b);
  }
}

TEST_F(Physics2DTest, MaterialsSetBounceAndFriction) {
  ground("Floor", {0.f, 0.f}, {40.f, 1.f});
  // Friction comes first and bounciness second.
  PhysicsMaterial2D bouncy{0.4f, 1.f}, slippery{0.f, 0.f}, rough{1.f, 0.f};

  GameObject* bouncer = ball("Bouncer", {-10.f, 3.f});
  bouncer->getComponent<CircleCollider2D>()->setSharedMaterial(&bouncy);
  GameObject* dropped = ball("Dropped", {10.f, 3.f});
  float bouncerHigh = 0.f, droppedHigh = 0.f;
  bool bouncerLanded = false, droppedLanded = false;
  for (int i = 0; i < 150; ++i) {
    step();
    auto track = [](GameObject* o, bool& landed, float& high) {
      float y = o->transform().position().y;
      // The resting height is 0.75, so dropping below 0.8 counts as landed. Heights are recorded
      // from then on; otherwise the starting height of 3 would count as a bounce.
      if (y < 0.8f) landed = true;
      if (landed) high = std::max(high, y);
    };
    track(bouncer, bouncerLanded, bouncerHigh);
    track(dropped, droppedLanded, droppedHigh);
  }
  EXPECT_GT(bouncerHigh, 2.f) << "a bounciness of 1 gives most of the height back";
  EXPECT_LT(droppedHigh, 1.f);

  // Sets a unit box on the floor at y = 1, exactly its resting height, lets it settle for 10 steps
  // and then pushes it. Rotation is frozen so that friction slows the box instead of tipping it.
  auto slide = [&](const char* name, float x, PhysicsMaterial2D& material) {
    GameObject* box = runtime.createObject(name);
    box->transform().setPosition({x, 1.f, 0.f});
    auto rb = box->addComponent<Rigidbody2D>();
    rb->setFreezeRotation(true);
    box->addComponent<BoxCollider2D>()->setSize({1.f, 1.f});
    box->getComponent<BoxCollider2D>()->setSharedMaterial(&material);
    step(10);
    rb->setVelocity({3.f, 0.f});
    return rb;
  };
  Rigidbody2D* onIce = slide("OnIce", -15.f, slippery);
  Rigidbody2D* onSand = slide("OnSand", 5.f, rough);
  step(10);
  // Box2D by default mixes two frictions as the root of their product, so a friction of 0 leaves
  // none, whatever the floor has.
  EXPECT_NEAR(onIce->velocity().x, 3.f, 0.05f);
  EXPECT_LT(onSand->velocity().x, 2.f);
}

TEST_F(Physics2DTest, EdgesAreTwoSidedAndConcavePolygonsHoldBalls) {
  runtime.createObject("Edge")->addComponent<EdgeCollider2D>()->setPoints({{-3.f, 0.f}, {3.f, 0.f}});
  GameObject* rising = ball("Rising", {0.f, -1.f});
  auto* rb = rising->getComponent<Rigidbody2D>();
  // Without gravity the ball would travel 10 units in the 2 s simulated, far past the edge, so
  // ending below it means the edge stopped it.
  rb->setGravityScale(0.f);
  rb->setVelocity({0.f, 5.f});

  GameObject* cup = runtime.createObject("Cup");
  cup->transform().setPosition({10.f, 0.f, 0.f});
  // The outline is a U whose inner floor lies at y = 0.5 between walls that reach y = 2. Box2D
  // polygons are convex, so the shape must be split into pieces; one hull around it would hold the
  // ball at y = 2.25 instead of 0.75.
  cup->addComponent<PolygonCollider2D>()->setPaths(
      {{{-2.f, 0.f}, {2.f, 0.f}, {2.f, 2.f}, {1.5f, 2.f}, {1.5f, 0.5f}, {-1.5f, 0.5f}, {-1.5f, 2.f}, {-2.f, 2.f}}});
  GameObject* dropped = ball("Dropped", {10.f, 3.f});

  step(100);
  EXPECT_LT(rising->transform().position().y, -0.2f) << "the edge stops a ball from below too";
  Vector3 inCup = dropped->transform().position();
  EXPECT_NEAR(inCup.y, 0.75f, 0.05f) << "resting on the inner floor, not on a hull across the top";
  // The inner walls stand 1.5 from the middle, which leaves the centre of a ball of radius 0.25 a
  // range of 1.25 to each side.
  EXPECT_NEAR(inCup.x, 10.f, 1.3f);
}

TEST_F(Physics2DTest, StayNoticesFollowTheReceiversAndPauseWhileBothSidesSleep) {
  GameObject* floor = ground("Floor", {0.f, 0.f}, {10.f, 1.f});
  // Placed at its resting height, so that the contact has already begun when the receiver is
  // added.
  GameObject* b = ball("Ball", {0.f, 0.75f});
  auto* rb = b->getComponent<Rigidbody2D>();
  step(2);
  // A receiver added while the contact lasts hears it stay, without an enter.
  auto recorder = floor->addComponent<Recorder>(log, "floor");
  recorder->logStays = true;
  step(3);
  EXPECT_EQ(log, (std::vector<std::string>(3, "floor.stay:Ball")));
  log.clear();
  step(100);
  ASSERT_TRUE(rb->isSleeping());
  log.clear();
  step(5);
  EXPECT_TRUE(log.empty()) << "a sleeping ball on static ground is not updated, so it does not stay";
  rb->wakeUp();
  step();
  // One stay for the one step and no new enter, because the contact lasted through the sleep.
  EXPECT_EQ(log, (std::vector<std::string>{"floor.stay:Ball"}));
  // A destroyed receiver hears nothing more, and the pair costs nothing again.
  runtime.destroy(recorder);
  log.clear();
  rb->wakeUp();
  step(3);
  EXPECT_TRUE(log.empty());
}

// A ball falls through a trigger onto a floor: its receiver hears the trigger it enters and
// nothing else, even of the contacts the floor's receiver hears; the floor hears its own.
TEST_F(Physics2DTest, ReceiversHearOnlyWhatTheyAskFor) {
  GameObject* floor = ground("Floor", {0.f, 0.f}, {10.f, 1.f});
  // The zone spans y from 1.75 to 2.25, so the ball passes through it on the way down and its
  // trigger entry comes before the floor's. Leaving the zone must not be logged, though the
  // receiver has a handler for it.
  GameObject* zone = ground("Zone", {0.f, 2.f}, {2.f, 0.5f});
  zone->getComponent<BoxCollider2D>()->setIsTrigger(true);
  GameObject* b = ball("Ball", {0.f, 3.f});
  b->addComponent<TriggerEntries>()->log = &log;
  floor->addComponent<Recorder>(log, "floor");
  step(60);
  EXPECT_EQ(log, (std::vector<std::string>{"ball.trigger:Zone", "floor.enter:Ball"}));
}

TEST_F(Physics2DTest, StayNoticesReachBothSidesOnceEach) {
  GameObject* floor = ground("Floor", {0.f, 0.f}, {10.f, 1.f});
  // The zone also overlaps the floor, but Box2D makes no contact between two static bodies, so
  // neither logs the other.
  GameObject* zone = ground("Zone", {0.f, 1.f}, {2.f, 2.f});
  zone->getComponent<BoxCollider2D>()->setIsTrigger(true);
  GameObject* b = ball("Ball", {0.f, 0.75f});
  for (GameObject* o : {floor, zone, b}) o->addComponent<Recorder>(log, o->name())->logStays = true;
  step(2);
  // Drops the enter notices of the first steps, so that the log compared below holds the stays of
  // a single step.
  log.clear();
  step();
  std::sort(log.begin(), log.end());
  EXPECT_EQ(log, (std::vector<std::string>{"Ball.stay:Floor", "Ball.triggerStay:Zone", "Floor.stay:Ball",
                                           "Zone.triggerStay:Ball"}));
}

TEST_F(Physics2DTest, AReceiverFreedByAnEarlierHandlerIsSkipped) {
  GameObject* floor = ground("Floor", {0.f, 0.f}, {10.f, 1.f});
  ball("Ball", {0.f, 1.f});
  auto first = floor->addComponent<Recorder>(log, "first");
  // The first receiver frees the second while the same contact is still being announced. The
  // second must be passed over, and the third must still get its turn.
  first->freeOnEnter = floor->addComponent<Recorder>(log, "second");
  floor->addComponent<Recorder>(log, "third");
  step(30);
  EXPECT_EQ(log, (std::vector<std::string>{"first.enter:Ball", "third.enter:Ball"}));
}

TEST_F(Physics2DTest, TransformsAndBodiesExchangeOnlyWhatMoved) {
  ground("Floor", {0.f, 0.f}, {20.f, 1.f});
  GameObject* parent = runtime.createObject("Parent");
  // The odd angles of parent and child make the world pose inexact when it is stored as a local
  // one. If that rounding were taken for a move made by code, the body would be woken again and
  // again and never sleep.
  parent->transform().setRotation(Quaternion::angleAxis(10.f, Vector3::forward()));
  GameObject* b = ball("Box", {0.f, 0.9f});
  b->transform().setParent(&parent->transform());
  b->transform().setRotation(Quaternion::angleAxis(33.3f, Vector3::forward()));
  // The helper's circle is replaced by a box, which comes to rest flat on one side and so has a
  // definite final angle.
  runtime.destroyImmediate(b->getComponent<CircleCollider2D>());
  b->addComponent<BoxCollider2D>()->setSize({0.8f, 0.8f});
  auto* rb = b->getComponent<Rigidbody2D>();
  step(150);
  ASSERT_TRUE(rb->isSleeping()) << "the shown pose, rounded by the parent's rotation, reads as no move";
  step(20);
  EXPECT_TRUE(rb->isSleeping());
  EXPECT_NEAR(b->transform().position().x, rb->position().x, 1e-5f);
  EXPECT_NEAR(b->transform().position().y, rb->position().y, 1e-5f);
  // The remainder folds the difference into -180 to 180 degrees, so angles a full turn apart count
  // as equal.
  EXPECT_NEAR(std::remainder(b->transform().eulerAngles().z - rb->rotation(), 360.f), 0.f, 1e-3f);

  // Code moving the object, or only its parent, moves the sleeping body and wakes it.
  b->transform().setPosition({3.f, 2.f, 0.f});
  step();
  EXPECT_FALSE(rb->isSleeping());
  // Below 2 after a single step: the body took over the new position and has already begun to fall
  // from it.
  EXPECT_LT(rb->position().y, 2.f);
  EXPECT_NEAR(rb->position().x, 3.f, 0.01f);
  step(150);
  ASSERT_TRUE(rb->isSleeping());
  Vector2 before = rb->position();
  parent->transform().setPosition({-4.f, 0.f, 0.f});
  step();
  EXPECT_FALSE(rb->isSleeping());
  // The object's local position is untouched; moving the parent from x = 0 to -4 shifts its world
  // position by -4, and the body has to follow.
  EXPECT_NEAR(rb->position().x, before.x - 4.f, 0.01f);
}

}  // namespace
