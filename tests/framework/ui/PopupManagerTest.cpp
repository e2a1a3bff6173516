/*
 * Checks how the popup manager initializes the popups in its list and finds one by type. Lookup
 * compares the exact type and returns the first match in list order; a type without a match
 * throws.
 */
#include "framework/ui/PopupManager.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneRuntime.h"
#include "framework/ui/BasePopup.h"

namespace {

struct ScorePopup : VornCore::BasePopup<int> {
  int initialized = 0;
  int shown = -1;
  void initialize() override { ++initialized; }
  void show(int data, float) override { shown = data; }
};
// Differs from its base in type alone, which is what the exact match is tested with.
struct FancyScorePopup : ScorePopup {};
struct PausePopup : VornCore::BasePopup<bool> {
  void initialize() override {}
};

struct PopupManagerTest : ::testing::Test {
  engine::SceneRuntime runtime;
  VornCore::PopupManager* manager = runtime.createObject("Popups")->addComponent<VornCore::PopupManager>();

  template <class T>
  T* add(const char* name) {
    T* popup = runtime.createObject(name)->addComponent<T>();
    // Changes the manager's own list, so the order of the add calls decides which match comes
    // first.
    manager->popups().push_back(popup);
    return popup;
  }
};

TEST_F(PopupManagerTest, FindsTheFirstPopupOfTheExactType) {
  // Added ahead of the plain popup, so a lookup that accepted subclasses would return this one.
  auto* fancy = add<FancyScorePopup>("Fancy");
  auto* first = add<ScorePopup>("First");
  add<ScorePopup>("Second");
  manager->initialize();
  EXPECT_EQ(first->initialized, 1);
  EXPECT_EQ(fancy->initialized, 1);
  EXPECT_EQ(manager->popup<ScorePopup>(), first) << "a subclass does not match";
  manager->popup<ScorePopup>()->show(42, 0.3f);
  EXPECT_EQ(first->shown, 42);
  EXPECT_THROW(manager->popup<PausePopup>(), std::runtime_error);
  EXPECT_THROW(manager->popup<VornCore::Popup>(), std::runtime_error) << "a base type finds nothing";
}

TEST_F(PopupManagerTest, EmptyListInitializesNothingAndEveryLookupThrows) {
  manager->initialize();
  EXPECT_THROW(manager->popup<ScorePopup>(), std::runtime_error);
}

TEST_F(PopupManagerTest, ABasePopupWithoutItsOwnInitializeIsAProgrammingError) {
  struct Bare : VornCore::BasePopup<int> {};
  // Adding it is harmless; the inherited initialize throws once the manager calls it.
  add<Bare>("Bare");
  EXPECT_THROW(manager->initialize(), std::logic_error);
}

}  // namespace
