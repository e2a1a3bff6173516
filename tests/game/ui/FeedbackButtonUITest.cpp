/*
 * Checks a component that adds a scale punch, a haptic pulse and a sound to a button press and
 * then raises its own onClick. Each test builds the object with make, which returns it inactive so
 * that more fields can be set, and then switches it on. Results are read from the tween, the
 * recorded haptic calls and the log, where a requested sound shows up as a line. Switching the
 * component on makes it listen to its button; disabling it stops that and resets the scale.
 */
#include "game/ui/FeedbackButtonUI.h"

#include <string>
#include <vector>

#include "engine/serial/FieldAccess.h"
#include "engine/tween/Tween.h"
#include "tests/game/ui/ButtonFixture.h"

namespace uitest {
namespace {

using VornCore::FeedbackButtonUI;

struct FeedbackButtonUITest : ButtonFixture {
  // A button object, inactive while the feedback's fields are set, then switched on.
  FeedbackButtonUI* make(bool animation, bool haptic, bool sound, engine::GameObject* go = nullptr) {
    // Without an object, make builds one with its own button. A caller's object is taken as it is,
    // which lets a test leave the button out or add a separate one.
    if (!go) {
      go = makeUi("Play");
      go->addComponent<engine::Button>();
    }
    go->setActive(false);
    auto feedback = go->addComponent<FeedbackButtonUI>();
    engine::setField(*feedback, "_enableAnimation", animation);
    engine::setField(*feedback, "_enableHaptic", haptic);
    engine::setField(*feedback, "_enableSound", sound);
    engine::setField(*feedback, "_audioFX", int(AudioFX::UIButtonClick));
    return feedback;
  }
};

TEST_F(FeedbackButtonUITest, AClickPunchesPulsesAndPlaysBeforeRaisingOnClick) {
  FeedbackButtonUI* feedback = make(true, true, true);
  feedback->gameObject().setActive(true);
  std::vector<std::string> seenAtClick;
  // Looks at the feedback from inside the handler, so an entry is added only if that feedback had
  // already begun when onClick was raised.
  feedback->onClick.connect([&] {
    if (engine::Tween::isTweening(feedback->transform())) seenAtClick.push_back("punch");
    if (pulses() == 1) seenAtClick.push_back("haptic");
    if (log.contains(kClickSound)) seenAtClick.push_back("sound");
  });
  click(*feedback->getComponent<engine::Button>());
  EXPECT_EQ(seenAtClick, (std::vector<std::string>{"punch", "haptic", "sound"}));

  seconds(0.1f);
  EXPECT_NE(feedback->transform().localScale().x, 1.f);
  // At 0.3 s in total the punch is over; the scale is compared with a small tolerance because it
  // comes from the tween's arithmetic.
  seconds(0.2f);
  EXPECT_FALSE(feedback->tweener().isActive());
  EXPECT_NEAR(feedback->transform().localScale().x, 1.f, 1e-5f);
}

TEST_F(FeedbackButtonUITest, EachSwitchLeavesOutItsFeedback) {
  struct Case {
    bool animation, haptic, sound;
  };
  for (const Case& c : {Case{false, true, true}, Case{true, false, true}, Case{true, true, false}, Case{false, false, false}}) {
    SCOPED_TRACE(::testing::Message() << c.animation << c.haptic << c.sound);
    // Log lines pile up over the cases, so sounds are counted as a difference, while the haptic
    // calls are simply cleared before each case.
    std::size_t soundsBefore = sounds();
    bridge.clearCalls();
    FeedbackButtonUI* feedback = make(c.animation, c.haptic, c.sound);
    feedback->gameObject().setActive(true);
    int raised = 0;
    feedback->onClick.connect([&] { ++raised; });
    click(*feedback->getComponent<engine::Button>());
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(feedback->tweener().isActive(), c.animation);
    EXPECT_EQ(pulses(), c.haptic ? 1u : 0u);
    EXPECT_EQ(sounds() - soundsBefore, c.sound ? 1u : 0u);
  }
}

TEST_F(FeedbackButtonUITest, ACustomButtonAndTargetAreUsedInsteadOfTheOwnOnes) {
  auto* own = makeUi("Own");
  own->addComponent<engine::Button>();
  auto other = makeUi("Other")->addComponent<engine::Button>();
  auto* icon = makeUi("Icon", &own->transform());
  FeedbackButtonUI* feedback = make(true, false, false, own);
  // Both references are set while the object is still inactive, so they are in place when the
  // component is switched on.
  engine::setField(*feedback, "_customButton", refTo(*other));
  engine::setField(*feedback, "_customAnimationTarget", refTo(icon->transform()));
  own->setActive(true);

  int raised = 0;
  feedback->onClick.connect([&] { ++raised; });
  // The object's own button must do nothing here, although it sits right beside the component.
  click(*own->getComponent<engine::Button>());
  EXPECT_EQ(raised, 0);
  click(*other);
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(engine::Tween::isTweening(icon->transform()));
  EXPECT_FALSE(engine::Tween::isTweening(own->transform()));
}

TEST_F(FeedbackButtonUITest, DisablingCutsThePunchBackToScaleOneAndStopsListening) {
  FeedbackButtonUI* feedback = make(true, false, false);
  feedback->gameObject().setActive(true);
  EXPECT_TRUE(feedback->active());
  int raised = 0;
  feedback->onClick.connect([&] { ++raised; });
  auto& button = *feedback->getComponent<engine::Button>();
  click(button);
  seconds(0.1f);
  // A second click lands during the first punch, so the scale may be off 1 when the new punch
  // starts. Disabling must still end at exactly 1, not at the size where that punch began.
  click(button);
  seconds(0.1f);
  ASSERT_NE(feedback->transform().localScale().x, 1.f);

  feedback->setEnabled(false);
  EXPECT_FALSE(feedback->active());
  EXPECT_FALSE(feedback->tweener().isActive());
  EXPECT_EQ(feedback->transform().localScale(), engine::Vector3::one());
  click(button);
  // Still the two clicks made before disabling; the third one reached the engine button but not
  // the feedback.
  EXPECT_EQ(raised, 2);
}

TEST_F(FeedbackButtonUITest, AMissingButtonIsReportedAtCreation) {
  make(true, true, true, makeUi("Bare"))->gameObject().setActive(true);
  EXPECT_TRUE(log.contains("[FeedbackButtonUI::Awake] _button is null!"));
}

}  // namespace
}  // namespace uitest
