/*
 * Checks how the tutorial manager switches its tutorials on and off. The fixture gives it two
 * counting tutorials in a fixed order and initializes it; the tests then activate by type, report
 * completions and look at which object is on. A completion travels from the tutorial's complete()
 * back to the manager, which switches the tutorial off and clears the active one.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/serial/FieldAccess.h"
#include "game/tutorial/BaseTutorial.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/support/TestWorld.h"

namespace {

using VornCore::BaseTutorial;
using VornCore::TutorialManager;
using VornCore::TutorialType;

// A tutorial that counts its runs.
class CountingTutorial : public BaseTutorial {
 public:
  int runs = 0;
  void onExecuteLogic() override { ++runs; }
};

// The fixture never switches the two tutorials off itself, so their being off afterwards is the
// work of initialize().
struct TutorialManagerTest : ::testing::Test, test::TestWorld {
  TutorialManagerTest() {
    first = runtime.createObject("First")->addComponent<CountingTutorial>();
    second = runtime.createObject("Second")->addComponent<CountingTutorial>();
    engine::GameObject* object = runtime.createObject("TutorialManager");
    object->setActive(false);
    manager = object->addComponent<TutorialManager>();
    // Order matters: both tutorials are of the same class and answer to the same type, so the
    // manager picks whichever is listed first.
    engine::setField(*manager, "_tutorials", nlohmann::json::array({refTo(*first), refTo(*second)}));
    object->setActive(true);
    manager->initialize();
  }

  CountingTutorial* first = nullptr;
  CountingTutorial* second = nullptr;
  TutorialManager* manager = nullptr;
};

TEST_F(TutorialManagerTest, InitializeSwitchesEveryTutorialOff) {
  EXPECT_FALSE(first->gameObject().activeSelf());
  EXPECT_FALSE(second->gameObject().activeSelf());
  EXPECT_EQ(manager->activeTutorial(), nullptr);
}

TEST_F(TutorialManagerTest, TheFirstTutorialOfTheTypeRunsAndItsCompletionEndsIt) {
  manager->activateTutorial(TutorialType::TapRoll);
  EXPECT_EQ(manager->activeTutorial(), first);
  EXPECT_TRUE(first->gameObject().activeSelf());
  EXPECT_EQ(first->runs, 1);
  EXPECT_FALSE(second->gameObject().activeSelf());

  first->complete();
  EXPECT_FALSE(first->gameObject().activeSelf());
  EXPECT_EQ(manager->activeTutorial(), nullptr);
}

TEST_F(TutorialManagerTest, ACompletionWithNoTutorialRunningChangesNothing) {
  // The manager is called directly because second was never activated; the activation that follows
  // shows that the stray report left it usable.
  manager->onTutorialComplete(*second);
  EXPECT_EQ(manager->activeTutorial(), nullptr);
  manager->activateTutorial(TutorialType::TapRoll);
  first->complete();
  first->complete();  // reported twice: the second finds nothing running
  EXPECT_EQ(manager->activeTutorial(), nullptr);
  EXPECT_FALSE(first->gameObject().activeSelf());
}

TEST_F(TutorialManagerTest, AnUnknownTypeActivatesNothing) {
  // The value 7 matches neither tutorial, so the search ends without a result and both stay off.
  manager->activateTutorial(static_cast<TutorialType>(7));
  EXPECT_EQ(manager->activeTutorial(), nullptr);
  EXPECT_FALSE(first->gameObject().activeSelf());
}

}  // namespace
