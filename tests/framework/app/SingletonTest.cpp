/*
 * Checks what instance() returns with no, one or two live copies, and what happens to a duplicate.
 * A shared template runs the same cases on a scene-bound and a persistent type, which differ in
 * their error text and in what a read returns while two copies are live. The other tests follow
 * objects through duplication, destruction and GetOrAddComponent, using Refs that turn empty when
 * their component goes away.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/SceneRuntime.h"
#include "engine/services/Log.h"
#include "framework/app/BaseSingleton.h"
#include "framework/app/SingletonDontDestroy.h"
#include "framework/extensions/VornExtensions.h"

namespace singletontest {

// Both type names, and the namespace here, occur in the expected log texts, so renaming them
// breaks the comparisons.
struct SceneBound : Vorn::BaseSingleton<SceneBound> {};
struct Persistent : Vorn::SingletonDontDestroy<Persistent> {};

struct SingletonTest : ::testing::Test {
  engine::SceneRuntime runtime;
};


// Reads the instance twice per case: inside the batch, before the copies have run their creation
// steps, and again afterwards. severalError is the log text expected when two copies are live, and
// keepsFirst says whether such a read still returns the first copy or gives null.
template <class T>
void checkInstanceRead(engine::SceneRuntime& runtime, const char* severalError, bool keepsFirst) {
  struct Case {
    int live;
    bool found;
    bool logs;
  };
  // With keepsFirst false, the case of two copies expects null and an error; with true, it expects
  // the first copy and the same kind of error.
  for (const Case& c : {Case{0, false, false}, Case{1, true, false}, Case{2, keepsFirst, true}}) {
    SCOPED_TRACE(c.live);
    engine::Log::Capture log;
    // Refs are needed because a duplicate is destroyed while this vector still holds its entry.
    std::vector<engine::Ref<T>> made;
    {
      engine::SceneRuntime::ActivationBatch batch(runtime);
      for (int i = 0; i < c.live; ++i) made.push_back(runtime.createObject("Copy")->addComponent<T>());
      T* read = T::instance();
      EXPECT_EQ(read != nullptr, c.found);
      if (read) {
        EXPECT_EQ(read, made.front());
      }
      EXPECT_EQ(log.contains(severalError), c.logs) << log.text();
    }
    // After the creation steps the later copy has lost its component; the first is the instance.
    if (!made.empty()) {
      EXPECT_EQ(T::instance(), made.front());
    }
    // The duplicate took its object with it; its Ref says so instead of pointing at freed memory.
    EXPECT_EQ(std::count(made.begin(), made.end(), nullptr), c.live > 1 ? 1 : 0);
    // Immediate destruction lets the next case start with no live copy; the entry of a removed
    // duplicate is empty and is skipped.
    for (const auto& t : made)
      if (t) runtime.destroyImmediate(&t->gameObject());
  }
}

TEST_F(SingletonTest, ReadingTheInstanceFindsOneLiveObjectAndReportsSeveral) {
  // Both texts stop right after "Thread: ", so whatever follows it in the log is not compared. The
  // scene-bound message names the type, the persistent one does not.
  checkInstanceRead<SceneBound>(runtime, "Reopening the scene might fix it.\nType: singletontest.SceneBound - Thread: ", false);
  checkInstanceRead<Persistent>(runtime, "Reopening the scene might fix it. Thread: ", true);
}

TEST_F(SingletonTest, ALaterDuplicateLosesOnlyItsComponent) {
  auto first = runtime.createObject("First")->addComponent<Persistent>();
  engine::Log::Capture log;
  engine::GameObject* copyObject = runtime.createObject("Second");
  auto copy = copyObject->addComponent<Persistent>();
  EXPECT_FALSE(copy) << "the duplicate's component is gone at once";
  EXPECT_TRUE(log.contains("[Persistent::Awake] 'Persistent' already created! GameObject has other components, so just destroying newly created component."));
  // Gives deferred destruction a chance to run, so the next check shows that the object itself is
  // spared.
  runtime.frame(1.f / 60.f);
  EXPECT_FALSE(copyObject->isDestroyed());
  EXPECT_EQ(copyObject->componentCount(), 1) << "only the transform is left";
  EXPECT_EQ(Persistent::instance(), first);
  // The survivor sits in the keep-alive scene, in contrast to the scene-bound type tested below.
  EXPECT_EQ(first->gameObject().scene(), runtime.keepAliveScene());
}

TEST_F(SingletonTest, ADestroyedInstanceReadsEmptyAndANewOneIsFound) {
  auto old = runtime.createObject("Old")->addComponent<SceneBound>();
  ASSERT_EQ(SceneBound::instance(), old);
  // This is not the immediate form, yet the instance has to read null before the next frame runs.
  runtime.destroy(&old->gameObject());
  EXPECT_EQ(SceneBound::instance(), nullptr);
  runtime.frame(1.f / 60.f);
  auto fresh = runtime.createObject("New")->addComponent<SceneBound>();
  EXPECT_FALSE(fresh->isDestroyed()) << "the new one registers, not a duplicate";
  EXPECT_EQ(SceneBound::instance(), fresh);
  EXPECT_NE(fresh->gameObject().scene(), runtime.keepAliveScene()) << "scene-bound stays in its scene";
}

TEST_F(SingletonTest, GetOrAddComponentGivesAnEmptyRefForADuplicateThatWentAway) {
  auto first = runtime.createObject("First")->addComponent<Persistent>();
  auto holder = runtime.createObject("Holder")->addComponent<SceneBound>();
  EXPECT_EQ(Vorn::VornExtensions::GetOrAddComponent<Persistent>(first), first) << "an existing one is found";
  engine::Log::Capture log;
  // The holder has no Persistent, so one is added; since the first is still alive, the new one is
  // removed again before the call returns.
  auto added = Vorn::VornExtensions::GetOrAddComponent<Persistent>(holder);
  EXPECT_FALSE(added);
  EXPECT_TRUE(holder) << "only the duplicate went, not what its object already carried";
  EXPECT_EQ(Persistent::instance(), first);
}

}  // namespace singletontest
