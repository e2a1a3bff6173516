/*
 * Plays a small controller, written to a temporary folder and loaded back through the asset store,
 * on a box with a lid child and a sprite. Each test first runs a frame, which starts the animator,
 * and then moves time by further frames or by advance with an exact step. The checks read the
 * state and time from the animator, and the animated values from the transforms and the sprite it
 * writes to. Keys are linear in these ranges, so expected values follow from the fraction of the
 * state that has passed.
 */
#include "engine/render/Animator.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/serial/AssetStore.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/services/Log.h"
#include "support/TempFolder.h"

namespace {

// An item box: "Idle" bobs and loops; trigger "Open" (from any state) plays "Open", which grows
// the lid child and fades the box, then moves on to "Opened"; "Tap" only leaves "Idle".
constexpr const char* kController = R"({"type": "AnimatorController", "name": "ItemBox", "fields": {
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "loop": true, "tracks": [
      {"property": "position", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 2, 0]}]}]},
    {"name": "Open", "next": "Opened", "tracks": [
      {"path": "Lid", "property": "scale", "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 0.5, "value": [3, 3, 3]}]},
      {"property": "color", "keys": [{"time": 0, "color": [1, 1, 1, 1]}, {"time": 0.5, "color": [1, 1, 1, 0]}]}]},
    {"name": "Opened", "tracks": [
      {"property": "rotation", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 0, 90]}]}]},
    {"name": "Tapped"}
  ],
  "transitions": [
    {"trigger": "Open", "to": "Open"},
    {"from": "Idle", "trigger": "Tap", "to": "Tapped"}
  ]}})";

class AnimatorTest : public ::testing::Test {
 protected:
  // The order matters: the store needs the types registered and the file on disk before it can
  // load the controller.
  void SetUp() override {
    engine::registerRenderTypes(types);
    std::filesystem::create_directories(folder / "data");
    // The stream is a temporary, closed at the end of this statement, so the file is complete when
    // it is loaded.
    std::ofstream(folder / "data" / "ItemBox.json") << kController;
    store = std::make_unique<engine::AssetStore>(folder.path(), types);
    box = runtime.createObject("Box");
    // The name and the parent have to match the "Lid" path of the scale track, which is looked up
    // from the box.
    lid = runtime.createObject("Lid", &box->transform());
    sprite = box->addComponent<engine::SpriteRenderer>();
    animator = box->addComponent<engine::Animator>();
    animator->controller = store->load<engine::AnimatorController>("data/ItemBox.json");
    ASSERT_TRUE(animator->controller);
  }

  test::TempFolder folder;
  engine::TypeRegistry types;
  // Declared after the folder and the types it is built from, so it is destroyed before them.
  std::unique_ptr<engine::AssetStore> store;
  engine::SceneRuntime runtime;
  engine::GameObject* box = nullptr;
  engine::GameObject* lid = nullptr;
  engine::SpriteRenderer* sprite = nullptr;
  engine::Animator* animator = nullptr;
};

TEST_F(AnimatorTest, DefaultStateLoopsOnTheFrameClock) {
  runtime.frame(0.25f);
  EXPECT_EQ(animator->currentState(), "Idle");
  for (int i = 0; i < 5; ++i) runtime.frame(0.25f);
  // 1.5 s in (the first frame starts the animator and runs it too): halfway through the second pass.
  EXPECT_NEAR(animator->stateTime(), 1.5f, 1e-4f);
  // Idle lasts 1 s, so 1.5 s wraps to 0.5 s and y is half of 2. The state time itself is not
  // wrapped.
  EXPECT_NEAR(box->transform().localPosition().y, 1.f, 1e-4f);
}

TEST_F(AnimatorTest, TriggerTimelineWithNextStateAndHeldPose) {
  // A frame of no length starts the animator without using up any time, so the steps below count
  // from zero.
  runtime.frame(0.f);
  animator->advance(0.5f);
  EXPECT_NEAR(box->transform().localPosition().y, 1.f, 1e-4f);

  // Setting a trigger does not change the state yet; the next advance takes the transition.
  animator->setTrigger("Open");
  // The whole step goes to the new state: 0.25 s of 0.5 s is halfway, so the scale is 2 and the
  // alpha 0.5.
  animator->advance(0.25f);
  EXPECT_EQ(animator->currentState(), "Open");
  EXPECT_FALSE(animator->isTriggerSet("Open")) << "a firing transition consumes its trigger";
  EXPECT_NEAR(lid->transform().localScale().x, 2.f, 1e-4f);
  EXPECT_NEAR(sprite->color.a, 0.5f, 1e-4f);
  EXPECT_NEAR(box->transform().localPosition().y, 1.f, 1e-4f) << "tracks of the old state stay where they were";

  // Open stands at 0.25 s and ends at 0.5 s, so half of this step is left over and carried into
  // Opened, where 0.25 of 90 degrees is 22.5.
  animator->advance(0.5f);  // 0.25 s past the end of "Open"
  EXPECT_EQ(animator->currentState(), "Opened");
  EXPECT_NEAR(animator->stateTime(), 0.25f, 1e-4f);
  EXPECT_NEAR(box->transform().localEulerAngles().z, 22.5f, 1e-3f);

  animator->setTrigger("Tap");
  animator->advance(2.f);
  EXPECT_EQ(animator->currentState(), "Opened") << "Tap only leads out of Idle";
  EXPECT_TRUE(animator->isTriggerSet("Tap")) << "an unused trigger stays set";
  EXPECT_NEAR(box->transform().localEulerAngles().z, 90.f, 1e-3f) << "a state without next holds its last pose";
  // The time runs on past the end although the pose is held: 0.25 s + 2 s over a length of 1 s.
  EXPECT_NEAR(animator->normalizedTime(), 2.25f, 1e-4f);
}

TEST_F(AnimatorTest, PlayJumpsToAStateAtANormalizedTime) {
  runtime.frame(0.f);
  // The second argument is a fraction of the state, not seconds: half of 0.5 s is 0.25 s, where
  // the lid scale is 2.
  animator->play("Open", 0.5f);
  animator->advance(0.f);
  EXPECT_EQ(animator->currentState(), "Open");
  EXPECT_NEAR(lid->transform().localScale().y, 2.f, 1e-4f);

  engine::Log::Capture log;
  // An unknown name leaves the current state as it is and logs the name.
  animator->play("Missing");
  EXPECT_EQ(animator->currentState(), "Open");
  EXPECT_TRUE(log.contains("no state \"Missing\""));

  animator->setTrigger("Tap");
  // Without the reset the trigger would stay set, and the advance after entering Idle would go
  // straight on to Tapped.
  animator->resetTrigger("Tap");
  animator->play("Idle");
  animator->advance(0.f);
  EXPECT_EQ(animator->currentState(), "Idle");
}

}  // namespace
