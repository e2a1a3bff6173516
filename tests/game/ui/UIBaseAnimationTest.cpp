/*
 * Runs the UI animations frame by frame and reads the transform to see what they do. The punch
 * tests cover the shared start, restart and stop rules, and the others cover scaling, shaking and
 * bobbing. Each test creates an animation, sets its private fields and only then advances time,
 * because the first frame is when an animation starts and takes up its settings.
 */
#include "game/ui/UIBaseAnimation.h"

#include <cmath>

#include "engine/serial/FieldAccess.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "game/ui/UIMovementAnimation.h"
#include "game/ui/UIPunchAnimation.h"
#include "game/ui/UIScaleAnimation.h"
#include "game/ui/UIShakeAnimation.h"
#include "tests/game/ui/UiFixture.h"

namespace uitest {
namespace {

using namespace VornCore;

struct UIBaseAnimationTest : UiFixture {
  template <class T>
  T* make(bool autoStart, engine::Transform* parent = nullptr) {
    auto* go = makeUi("Animated", parent);
    auto animation = go->addComponent<T>();
    engine::setField(*animation, "_autoStart", autoStart);
    return animation;
  }
  static bool scaled(const engine::Component& c) { return c.transform().localScale() != engine::Vector3::one(); }
};

TEST_F(UIBaseAnimationTest, AutoStartPlaysAtTheFirstFrameAndAReEnableAlwaysRestarts) {
  // The flag governs only the first start: with false nothing plays after one frame, yet disabling
  // and enabling again plays in both cases.
  for (bool autoStart : {false, true}) {
    SCOPED_TRACE(autoStart);
    auto* punch = make<UIPunchAnimation>(autoStart);
    EXPECT_FALSE(punch->isActive());
    seconds(kFrame);
    EXPECT_TRUE(punch->initialized());
    EXPECT_EQ(punch->isActive(), autoStart);
    EXPECT_EQ(punch->sequence().isActive(), autoStart);

    punch->setEnabled(false);
    punch->setEnabled(true);
    EXPECT_TRUE(punch->isActive());
    seconds(0.2f);
    EXPECT_TRUE(scaled(*punch));
  }
}

TEST_F(UIBaseAnimationTest, DisablingRewindsAndKillsTheSequence) {
  auto* punch = make<UIPunchAnimation>(true);
  seconds(0.3f);
  ASSERT_TRUE(scaled(*punch));
  // Deactivates the whole object, not just the component. The scale must come back to exactly one,
  // so stopping halfway through a punch leaves no trace.
  punch->gameObject().setActive(false);
  EXPECT_FALSE(punch->isActive());
  EXPECT_FALSE(punch->sequence().isActive());
  EXPECT_EQ(punch->transform().localScale(), engine::Vector3::one());
}

TEST_F(UIBaseAnimationTest, APunchWaitsItsInitialDelayThenPunchesAndPausesForever) {
  auto* punch = make<UIPunchAnimation>(true);
  engine::setField(*punch, "_duration", 0.5f);
  engine::setField(*punch, "_initialDelay", 0.25f);
  engine::setField(*punch, "_delay", 1.f);
  // Each check sits well inside a phase: delay 0-0.25, punch 0.25-0.75, pause 0.75-1.75, ...
  struct Phase {
    float at;
    bool punching;
  };
  float now = 0.f;
  // The initial delay counts once, then each cycle lasts 0.5 + 1 = 1.5 s. The second punch thus
  // runs from 1.75 to 2.25 and the third from 3.25 to 3.75, which places 2 and 3.5 inside a punch
  // and 3 inside a pause.
  for (const Phase& p : {Phase{0.15f, false}, Phase{0.5f, true}, Phase{1.25f, false}, Phase{2.f, true},
                         Phase{3.f, false}, Phase{3.5f, true}}) {
    SCOPED_TRACE(p.at);
    // Time is advanced by the difference, because the phase times count from the start and not
    // from the previous check.
    seconds(p.at - now);
    now = p.at;
    EXPECT_EQ(scaled(*punch), p.punching);
  }
}

TEST_F(UIBaseAnimationTest, ADefaultScaleGoesOutToItsStrengthAndBackEachCycle) {
  auto* scale = make<UIScaleAnimation>(true);
  engine::setField(*scale, "_strength", nlohmann::json::array({2.f, 3.f}));
  engine::setField(*scale, "_duration", 0.5f);
  engine::setField(*scale, "_delay", 0.5f);
  engine::setField(*scale, "_loopType", int(engine::LoopType::Yoyo));
  scale->transform().setLocalScale({1.f, 1.f, 1.f});
  seconds(kFrame);
  EXPECT_EQ(scale->initialScale(), engine::Vector3::one());
  seconds(0.5f);
  // The tolerances absorb the frame already spent above. That of y is wider because y travels from
  // 1 to 3 in the time x takes from 1 to 2.
  EXPECT_NEAR(scale->transform().localScale().x, 2.f, 0.1f);
  EXPECT_NEAR(scale->transform().localScale().y, 3.f, 0.15f);
  seconds(0.5f);
  EXPECT_NEAR(scale->transform().localScale().x, 1.f, 0.1f);
  seconds(0.75f);
  EXPECT_GT(scale->transform().localScale().x, 1.2f);
}

TEST_F(UIBaseAnimationTest, AHarmonicScaleIsActiveWithoutAnyTween) {
  auto* scale = make<UIScaleAnimation>(true);
  engine::setField(*scale, "_type", int(UIScaleAnimation::ScaleAnimationType::Harmonic));
  seconds(0.5f);
  EXPECT_TRUE(scale->isActive());
  // This type reports itself active with no sequence and no tween on the transform, so isActive
  // cannot be replaced by a look at the sequence.
  EXPECT_FALSE(scale->sequence().isActive());
  EXPECT_FALSE(engine::Tween::isTweening(scale->transform()));
  scale->setEnabled(false);
  EXPECT_FALSE(scale->isActive());
}

TEST_F(UIBaseAnimationTest, AShakeMovesOnlyWhatItsTypeNames) {
  struct Case {
    UIShakeAnimation::ShakeType type;
    bool moves, turns;
  };
  for (const Case& c : {Case{UIShakeAnimation::ShakeType::Position, true, false},
                        Case{UIShakeAnimation::ShakeType::Rotation, false, true}}) {
    SCOPED_TRACE(int(c.type));
    auto* shake = make<UIShakeAnimation>(true);
    engine::setField(*shake, "_type", int(c.type));
    engine::setField(*shake, "_strength", nlohmann::json::array({20.f, 20.f, 20.f}));
    bool moved = false, turned = false;
    // Results are gathered over 30 frames, since a shake can pass through its rest pose in a
    // single one; for the part that must stay still, every frame has to agree.
    for (int i = 0; i < 30; ++i) {
      seconds(kFrame);
      moved |= shake->transform().localPosition() != engine::Vector3{};
      turned |= shake->transform().localRotation() != engine::Quaternion::identity();
    }
    EXPECT_EQ(moved, c.moves);
    EXPECT_EQ(turned, c.turns);
    shake->setEnabled(false);
    EXPECT_EQ(shake->transform().localPosition(), engine::Vector3{});
  }
}

TEST_F(UIBaseAnimationTest, MovementBobsAroundTheOriginByTheCanvasScaledDisplacement) {
  auto* canvasObject = makeUi("Canvas");
  canvasObject->addComponent<engine::Canvas>();
  // Inside a canvas, and outside any canvas (plain local units).
  for (engine::Transform* parent : {&canvasObject->transform(), static_cast<engine::Transform*>(nullptr)}) {
    SCOPED_TRACE(parent ? "in a canvas" : "no canvas");
    auto* bob = make<UIMovementAnimation>(true, parent);
    bob->transform().setLocalPosition({5.f, 40.f, 0.f});
    for (int i = 0; i < 20; ++i) {
      seconds(kFrame);
      engine::Vector3 p = bob->transform().localPosition();
      EXPECT_FLOAT_EQ(p.x, 5.f);
      // The phase comes from the global time, not from the animation's own start, so the second
      // case needs no reset. The height stays between 30 and 50, around the 40 set above.
      EXPECT_NEAR(p.y, 40.f + std::sin(engine::Time::time() * 2.f) * 10.f, 1e-3f);
    }
    bob->setEnabled(false);
    engine::Vector3 stopped = bob->transform().localPosition();
    seconds(0.2f);
    // Unlike a punch, the bob stays where it was when disabled and does not return to its origin.
    EXPECT_EQ(bob->transform().localPosition(), stopped);
  }
}

}  // namespace
}  // namespace uitest
