/*
 * Drives an on-screen joystick through its event trigger and checks its state, direction, angle,
 * knob offset and base position. The fixture wires trigger, base and knob by hand, and each test
 * runs one frame before it sends or checks anything. Pointer events then go straight to the
 * trigger's handlers, so results depend on the joystick's arithmetic and not on what lies under
 * the pointer. The tests cover the default sizes, one long gesture, a forced release, and a
 * trigger that lives longer than the joystick.
 */
#include <gtest/gtest.h>

#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "framework/ui/VirtualJoystick.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Vector2;

// A trigger area with a base ring and its knob inside, on the 1080 x 1920 reference canvas.
class VirtualJoystickTest : public test::UiFixture {
 protected:
  VirtualJoystickTest() {
    auto* area = addRect("Area", &canvasObject->transform(), {1080, 1920});
    trigger = area->gameObject().addComponent<engine::EventTrigger>();
    base = addRect("Base", &canvasObject->transform(), {1, 1})->gameObject().addComponent<engine::Image>();
    knob = addRect("Knob", &base->transform(), {1, 1})->gameObject().addComponent<engine::Image>();
    stick = canvasObject->addComponent<VirtualJoystick>();
    stick->parent = trigger;
    stick->canvasScaler = canvasObject->getComponent<engine::CanvasScaler>();
    stick->joystick = base;
    stick->joystickInside = knob;
  }

  // Anything other than a press or a release is delivered as a drag.
  void send(engine::EventTriggerType type, int pointer, Vector2 position) {
    engine::PointerEventData data;
    data.pointerId = pointer;
    data.position = position;
    switch (type) {
      case engine::EventTriggerType::PointerDown: trigger->onPointerDown(data); break;
      case engine::EventTriggerType::PointerUp: trigger->onPointerUp(data); break;
      default: trigger->onDrag(data); break;
    }
  }
  // The knob is a child of the base, so its local position is the offset from the ring; it stays
  // the same when the base itself moves.
  Vector2 knobOffset() const { return {knob->transform().localPosition().x, knob->transform().localPosition().y}; }
  Vector2 baseCentre() const { return {base->transform().position().x, base->transform().position().y}; }

  engine::EventTrigger* trigger = nullptr;
  engine::Image* base = nullptr;
  engine::Image* knob = nullptr;
  VirtualJoystick* stick = nullptr;
};

TEST_F(VirtualJoystickTest, DefaultsSizeTheStickFromTheShorterReferenceSideAndHideIt) {
  frames(1);
  // With 1080 as the shorter side, the ring is 0.2 of it (216), the knob half the ring (108), the
  // dead zone a tenth of the ring (21.6) and the knob's reach a quarter of it (54). The follow
  // distance is 100 times the side, far beyond the canvas, so by default the base does not chase
  // the finger.
  EXPECT_FLOAT_EQ(stick->joystickSize, 216);
  EXPECT_FLOAT_EQ(stick->insideSize, 108);
  EXPECT_FLOAT_EQ(stick->deadZoneSize, 21.6f);
  EXPECT_FLOAT_EQ(stick->insideMaxDistance, 54);
  EXPECT_FLOAT_EQ(stick->maxDistance, 108000);
  auto* baseRect = rect(&base->gameObject());
  EXPECT_EQ(baseRect->rect().size(), (Vector2{216, 216}));
  EXPECT_EQ(baseRect->pivot(), (Vector2{0.5f, 0.5f}));
  EXPECT_EQ(rect(&knob->gameObject())->rect().size(), (Vector2{108, 108}));
  EXPECT_FALSE(base->gameObject().activeSelf());
  EXPECT_FALSE(knob->gameObject().activeSelf());
  EXPECT_EQ(stick->state, VirtualJoystickState::INACTIVE);
}

TEST_F(VirtualJoystickTest, DragGivesDirectionKnobOffsetAndStateWithClampingFollowAndRelease) {
  stick->followDistanceScreenRatio = 0.2f;  // the base follows beyond 216
  frames(1);
  using T = engine::EventTriggerType;
  using S = VirtualJoystickState;
  struct Step {
    const char* what;
    T type;
    int pointer;
    Vector2 position;
    S state;
    Vector2 direction, knob, base;
    float angle;
  };
  // The steps form one gesture, so each starts from what the previous one left and their order
  // matters. At (560, 580) the finger is 100 away from (500, 500): direction (0.6, 0.8), and the
  // knob stops at 54 times that, (32.4, 43.2). At 800 it is 300 away, 84 beyond the limit of 216,
  // so the base moves to 584. At 590 it is only 6 from the new centre, which is inside the dead
  // zone, yet the direction is still a full unit vector. Release clears the direction but leaves
  // knob and base where they were.
  const Step steps[] = {
      {"press", T::PointerDown, 3, {500, 500}, S::DEAD_ZONE, {0, 0}, {0, 0}, {500, 500}, 0},
      {"no movement", T::Drag, 3, {500, 500}, S::DEAD_ZONE, {0, 0}, {0, 0}, {500, 500}, 0},
      {"inside the dead zone", T::Drag, 3, {505, 500}, S::DEAD_ZONE, {1, 0}, {5, 0}, {500, 500}, 0},
      {"past the dead zone", T::Drag, 3, {500, 530}, S::ACTIVE, {0, 1}, {0, 30}, {500, 500}, 90},
      {"knob clamped to the ring", T::Drag, 3, {400, 500}, S::ACTIVE, {-1, 0}, {-54, 0}, {500, 500}, 180},
      {"diagonal clamped", T::Drag, 3, {560, 580}, S::ACTIVE, {0.6f, 0.8f}, {32.4f, 43.2f}, {500, 500}, 53.130102f},
      {"base follows the finger", T::Drag, 3, {800, 500}, S::ACTIVE, {1, 0}, {54, 0}, {584, 500}, 0},
      {"back near the moved centre", T::Drag, 3, {590, 500}, S::DEAD_ZONE, {1, 0}, {6, 0}, {584, 500}, 0},
      {"another finger's drag is ignored", T::Drag, 4, {100, 100}, S::DEAD_ZONE, {1, 0}, {6, 0}, {584, 500}, 0},
      {"another finger's release is ignored", T::PointerUp, 4, {100, 100}, S::DEAD_ZONE, {1, 0}, {6, 0}, {584, 500}, 0},
      {"release", T::PointerUp, 3, {590, 500}, S::INACTIVE, {0, 0}, {6, 0}, {584, 500}, 0},
      {"drag after release is ignored", T::Drag, 3, {700, 700}, S::INACTIVE, {0, 0}, {6, 0}, {584, 500}, 0},
  };
  for (const Step& s : steps) {
    send(s.type, s.pointer, s.position);
    EXPECT_EQ(stick->state, s.state) << s.what;
    EXPECT_NEAR(stick->direction.x, s.direction.x, 1e-4f) << s.what;
    EXPECT_NEAR(stick->direction.y, s.direction.y, 1e-4f) << s.what;
    EXPECT_NEAR(knobOffset().x, s.knob.x, 1e-3f) << s.what;
    EXPECT_NEAR(knobOffset().y, s.knob.y, 1e-3f) << s.what;
    EXPECT_NEAR(baseCentre().x, s.base.x, 1e-3f) << s.what;
    EXPECT_NEAR(baseCentre().y, s.base.y, 1e-3f) << s.what;
    EXPECT_NEAR(stick->angle, s.angle, 1e-3f) << s.what;
    // The base shows for the whole press, in the dead zone too, and hides on release.
    EXPECT_EQ(base->gameObject().activeSelf(), s.state != S::INACTIVE) << s.what;
  }
  // -1 means that no pointer holds the stick; while one does, events from other pointers are
  // ignored.
  EXPECT_EQ(stick->startId, -1);

  send(T::PointerDown, 5, {200, 300});
  // Ends the press without a release event and must also free the pointer id, or the next press
  // could be taken for a second finger.
  stick->forcePointerUp();
  EXPECT_EQ(stick->state, S::INACTIVE);
  EXPECT_EQ(stick->startId, -1);
  EXPECT_FALSE(knob->gameObject().activeSelf());
}

TEST_F(VirtualJoystickTest, ATriggerOutlivingTheJoystickNoLongerCallsIt) {
  frames(1);
  // Only the joystick goes; the trigger and the base remain. The first frame hid the base, so it
  // would show again if the press still reached the destroyed component.
  runtime.destroyImmediate(stick);
  send(engine::EventTriggerType::PointerDown, 0, {10, 10});
  EXPECT_FALSE(base->gameObject().activeSelf());
}

}  // namespace
