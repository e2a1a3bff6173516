/*
 * Checks that the earliest event system survives, whether two become active together or one
 * arrives a frame later. The helper puts both components on one object, and the Refs read false
 * once their object is destroyed.
 */
#include "framework/app/MultipleEventSystemAvoider.h"

#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/ui/EventSystem.h"

namespace {

engine::GameObject* eventSystemObject(engine::SceneRuntime& runtime, const char* name) {
  engine::GameObject* object = runtime.createObject(name);
  object->addComponent<engine::EventSystem>();
  object->addComponent<VornCore::MultipleEventSystemAvoider>();
  return object;
}

TEST(MultipleEventSystemAvoider, TwoStartingTogetherKeepTheEarliest) {
  engine::SceneRuntime runtime;
  engine::Ref<engine::GameObject> first, second;
  {
    // Holds activation back until the block closes, so both objects exist before either avoider
    // acts.
    engine::SceneRuntime::ActivationBatch batch(runtime);
    first = eventSystemObject(runtime, "First");
    second = eventSystemObject(runtime, "Second");
  }
  runtime.frame(0.02f);
  EXPECT_TRUE(first);
  EXPECT_FALSE(second);
  EXPECT_EQ(runtime.findObjectsOfType<engine::EventSystem>().size(), 1u);
}

TEST(MultipleEventSystemAvoider, ALaterOneRemovesOnlyItself) {
  engine::SceneRuntime runtime;
  engine::Ref<engine::GameObject> kept = eventSystemObject(runtime, "Start");
  runtime.frame(0.02f);
  engine::Ref<engine::GameObject> later = eventSystemObject(runtime, "Later");
  // No frame runs after the later object is made, so it has to be gone by the end of its own
  // creation.
  EXPECT_TRUE(kept);
  EXPECT_FALSE(later);
}

}  // namespace
