/*
 * Steps a small scene and checks which contact notices reach components that implement
 * ContactReceiver3D. The fixture's box and mover helpers build objects, Recorder components append
 * to one shared log, and step advances the runtime so that a test can compare the log with what it
 * expects. Moving a transform logs nothing until the next step. The later tests let handlers
 * deactivate or destroy the object they were told about while notices are still being handed out.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/ContactReceiver3D.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRuntime.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;

// Text of the form "tag.event:otherName" lets one vector show who was told, of what, and in which
// order. The log is held by pointer and belongs to the fixture.
struct Recorder : Component, ContactReceiver3D {
  std::vector<std::string>* log = nullptr;
  std::string tag;
  bool deactivateOther = false;
  Recorder(std::vector<std::string>& l, std::string t) : log(&l), tag(std::move(t)) {}
  void onCollisionEnter(const Collision& c) override {
    log->push_back(tag + ".enter:" + c.gameObject->name());
    // The entry is written first, so the log still shows which side was told before the other was
    // switched off.
    if (deactivateOther) c.gameObject->setActive(false);
  }
  void onCollisionExit(const Collision& c) override { log->push_back(tag + ".exit:" + c.gameObject->name()); }
  void onTriggerEnter(Collider& other) override {
    log->push_back(tag + ".triggerEnter:" + other.gameObject().name());
    if (deactivateOther) other.gameObject().setActive(false);
  }
  void onTriggerExit(Collider& other) override { log->push_back(tag + ".triggerExit:" + other.gameObject().name()); }
};

struct ContactNotices3DTest : ::testing::Test {
  SceneRuntime runtime;
  Physics3D physics{runtime};
  std::vector<std::string> log;

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) runtime.frame(kStep);
  }
  // No Rigidbody is added here, so these boxes are static and need a partner with a body before a
  // pair is reported.
  GameObject* box(std::string name, Vector3 at, bool trigger, int layer = 0) {
    GameObject* o = runtime.createObject(std::move(name));
    o->transform().setPosition(at);
    o->setLayer(layer);
    o->addComponent<BoxCollider>()->isTrigger = trigger;
    return o;
  }
  // A drill-like mover: a kinematic body with a small sphere, moved by its transform.
  GameObject* mover(std::string name, Vector3 at, int layer = 0) {
    GameObject* o = runtime.createObject(std::move(name));
    o->transform().setPosition(at);
    o->setLayer(layer);
    o->addComponent<Rigidbody>()->setIsKinematic(true);
    o->addComponent<SphereCollider>()->radius = 0.25f;
    return o;
  }
};

TEST_F(ContactNotices3DTest, TriggerEnterAndExitArriveAfterTheStepOnBothSides) {
  GameObject* border = box("Top", {0.f, 5.f, 0.f}, true);
  border->addComponent<Recorder>(log, "border");
  GameObject* drill = mover("Drill", {0.f, 0.f, 0.f});
  drill->addComponent<Recorder>(log, "drill");

  // The sphere reaches y 0.25 and the border starts at y 4.5, so settling the new objects must log
  // nothing.
  step(2);
  EXPECT_TRUE(log.empty());
  drill->transform().setPosition({0.f, 5.f, 0.f});
  EXPECT_TRUE(log.empty()) << "nothing before the step";
  step();
  // A plain vector comparison also fixes the order: the border hears before the drill.
  EXPECT_EQ(log, (std::vector<std::string>{"border.triggerEnter:Drill", "drill.triggerEnter:Top"}));
  log.clear();
  step(3);
  EXPECT_TRUE(log.empty()) << "staying inside says nothing";
  drill->transform().setPosition({0.f, 10.f, 0.f});
  step();
  EXPECT_EQ(log, (std::vector<std::string>{"border.triggerExit:Drill", "drill.triggerExit:Top"}));
}

TEST_F(ContactNotices3DTest, PairsNeedABodyAndMeetingLayers) {
  GameObject* a = box("StaticA", {0.f, 0.f, 0.f}, true);
  a->addComponent<Recorder>(log, "a");
  // The boxes overlap, spanning -0.5 to 0.5 and -0.3 to 0.7 in x, so silence here comes from
  // neither having a body.
  box("StaticB", {0.2f, 0.f, 0.f}, false);
  GameObject* edge = box("Edge", {5.f, 0.f, 0.f}, true, 6);
  edge->addComponent<Recorder>(log, "edge");
  // Set before the mover exists, so the overlapping pair on layers 6 and 7 is never stepped while
  // the layers meet.
  runtime.layerMatrix().ignore(6, 7);
  mover("OtherLayer", {5.f, 0.f, 0.f}, 7);
  step(2);
  EXPECT_TRUE(log.empty()) << "two static colliders, or layers that do not meet";

  // Passing false lifts the ignore. Nothing moves, yet the standing overlap now counts as an enter
  // on the next step.
  runtime.layerMatrix().ignore(6, 7, false);
  step();
  EXPECT_EQ(log, (std::vector<std::string>{"edge.triggerEnter:OtherLayer"}));
}

TEST_F(ContactNotices3DTest, CollisionsReportEnterAndExitAndSkipWhatAHandlerDeactivated) {
  using ::testing::UnorderedElementsAre;
  GameObject* floor = box("Floor", {0.f, -0.5f, 0.f}, false);
  // With its centre at y -0.5 and a height of 1, the floor's top lies at y 0.
  floor->getComponent<BoxCollider>()->size = {10.f, 1.f, 10.f};
  GameObject* ball = runtime.createObject("Ball");
  ball->transform().setPosition({0.f, 1.f, 0.f});
  ball->addComponent<Rigidbody>();
  ball->addComponent<SphereCollider>();
  auto floorRecorder = floor->addComponent<Recorder>(log, "floor");
  auto ballRecorder = ball->addComponent<Recorder>(log, "ball");

  // Fifty steps are one second, while falling a whole unit takes about 0.45 s, so the ball lands
  // and then rests. The matcher also checks the count, so a repeated enter during the rest would
  // fail.
  step(50);
  EXPECT_THAT(log, UnorderedElementsAre("floor.enter:Ball", "ball.enter:Floor"));
  log.clear();
  ball->getComponent<Rigidbody>()->setVelocity({0.f, 5.f, 0.f});
  // In 0.1 s the ball rises about 0.45 units, enough to break contact and too little time to come
  // back.
  step(5);
  EXPECT_THAT(log, UnorderedElementsAre("floor.exit:Ball", "ball.exit:Floor"));

  // Whichever side hears first deactivates the other, which then hears nothing.
  log.clear();
  floorRecorder->deactivateOther = ballRecorder->deactivateOther = true;
  // A throw at 5 units/s returns after about 1.02 s, or 51 steps; the limit of 100 ends the loop
  // if no notice comes.
  for (int i = 0; i < 100 && log.empty(); ++i) step();
  // Exactly one entry proves the second side was skipped, and the assert guards the log[0] reads
  // below.
  ASSERT_EQ(log.size(), 1u);
  EXPECT_TRUE(log[0] == "floor.enter:Ball" || log[0] == "ball.enter:Floor") << log[0];
  EXPECT_FALSE(floor->activeInHierarchy() && ball->activeInHierarchy());
}

TEST_F(ContactNotices3DTest, AHandlerMayDestroyWhatItTouchesAndTheWorldCarriesOn) {
  GameObject* pit = box("Pit", {0.f, 0.f, 0.f}, true);
  pit->getComponent<BoxCollider>()->size = {4.f, 1.f, 4.f};
  struct Eater : Component, ContactReceiver3D {
    int eaten = 0;
    void onTriggerEnter(Collider& other) override {
      ++eaten;
      // Destroys the ball from inside its own notice, while the other balls may still have theirs
      // to come.
      SceneRuntime::current().destroy(&other.gameObject());
    }
  };
  auto eater = pit->addComponent<Eater>();
  for (int i = 0; i < 3; ++i) {
    GameObject* ball = runtime.createObject("Ball" + std::to_string(i));
    // The balls sit at x -1, 0 and 1, inside the pit's -2 to 2 and clear of one another. Equal
    // heights bring them to the trigger together.
    ball->transform().setPosition({float(i) - 1.f, 2.f, 0.f});
    ball->addComponent<Rigidbody>();
    ball->addComponent<SphereCollider>()->radius = 0.2f;
  }
  step(60);
  // Falling 1.3 units to the pit's top takes about 0.52 s of the 1.2 s stepped. A count of exactly
  // 3 means no ball was missed or reported twice.
  EXPECT_EQ(eater->eaten, 3);
  // The pit has no Rigidbody, so an empty result means the balls are gone.
  EXPECT_TRUE(runtime.findObjectsOfType<Rigidbody>().empty());
}

}  // namespace
