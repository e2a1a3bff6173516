/*
 * Checks how pointer events travel from queued input to handlers on UI objects. Each test builds
 * image targets, feeds mouse events frame by frame through frameWith(), and compares the notices
 * received, in order, with an expected list. Recording components share the fixture's log, so one
 * sequence shows the order both within an object and between objects. The later tests do the same
 * with buttons, toggles and event triggers, using their own callbacks.
 */
#include "engine/core/ScopedBinding.h"
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "UiFixture.h"

namespace {

using engine::InputEvent;
using engine::PointerEventData;
using engine::Vector2;

// Writes every notice it gets as "name:event".
class Recorder : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler {
 public:
  explicit Recorder(std::vector<std::string>* log) : _log(log) {}
  void onPointerDown(PointerEventData&) override { note("down"); }
  void onPointerUp(PointerEventData&) override { note("up"); }
  void onPointerClick(PointerEventData&) override { note("click"); }
  void onPointerEnter(PointerEventData&) override { note("enter"); }
  void onPointerExit(PointerEventData&) override { note("exit"); }

 private:
  // The name prefix keeps notices from several objects apart in the shared log.
  void note(const char* what) { _log->push_back(name() + ":" + what); }
  std::vector<std::string>* _log;
};

// Takes only clicks: presses and hovers pass through it.
class ClickOnly : public engine::Component, public engine::IPointerClickHandler {
 public:
  explicit ClickOnly(std::vector<std::string>* log) : _log(log) {}
  void onPointerClick(PointerEventData&) override { _log->push_back(name() + ":click"); }

 private:
  std::vector<std::string>* _log;
};

class EventSystemTest : public test::UiFixture {
 protected:
  EventSystemTest() {
    // Has to agree with the 1920 that frameWith() uses to flip y, or events would land at the
    // wrong height.
    input.setScreenHeight(1920.f);
    system = runtime.createObject("EventSystem")->addComponent<engine::EventSystem>();
  }

  // An image of 100 x 100 centred at the screen point.
  engine::GameObject* addTarget(const char* name, engine::Transform* parent, Vector2 screenCentre) {
    // Under the canvas the point is a screen position, turned into an offset from the centre (540,
    // 960): (200, 200) becomes (-340, -760). Under any other parent the origin is zero, so the
    // argument is already an offset from that parent.
    Vector2 origin = parent == &canvasObject->transform() ? Vector2{540, 960} : Vector2{};
    auto* rt = addRect(name, parent, {100, 100}, screenCentre - origin);
    rt->gameObject().addComponent<engine::Image>();
    return &rt->gameObject();
  }
  // One frame with the events; positions in screen pixels, y up.
  void frameWith(std::initializer_list<InputEvent> events) {
    // Each event is a copy, so flipping its y leaves the caller's list alone.
    for (InputEvent e : events) {
      e.position.y = 1920.f - e.position.y;
      input.queue(e);
    }
    // All the events queued above belong to this one input frame, so tests that need a press and a
    // release apart call frameWith() twice.
    input.beginFrame();
    frames(1);
  }

  engine::Input input;
  engine::ScopedBinding<engine::Input> inputBinding{&input};
  engine::EventSystem* system;
  std::vector<std::string> log;
};

TEST_F(EventSystemTest, PressAndReleaseOnOneObjectGiveEnterDownUpClickExit) {
  auto* target = addTarget("A", &canvasObject->transform(), {200, 200});
  target->addComponent<Recorder>(&log);
  frameWith({InputEvent::mouseDown({200, 200})});
  frameWith({InputEvent::mouseUp({200, 200})});
  // Enter comes before down although both stem from the same press. The exit arrives in the
  // release frame with no further move: lifting the pointer ends the hover too.
  EXPECT_EQ(log, (std::vector<std::string>{"A:enter", "A:down", "A:up", "A:click", "A:exit"}));
}

TEST_F(EventSystemTest, ReleaseElsewhereGivesUpWithoutClick) {
  auto* a = addTarget("A", &canvasObject->transform(), {200, 200});
  a->addComponent<Recorder>(&log);
  frameWith({InputEvent::mouseDown({200, 200})});
  frameWith({InputEvent::mouseMove({800, 800})});
  frameWith({InputEvent::mouseUp({800, 800})});
  // The exit comes with the move, but the up still goes to A, which took the press, although the
  // pointer is now at (800, 800). A click would need the release to be over A as well.
  EXPECT_EQ(log, (std::vector<std::string>{"A:enter", "A:down", "A:exit", "A:up"}));
}

TEST_F(EventSystemTest, EnterAndExitFollowADragThatBeganOutsideUi) {
  // The zone covers y 250 to 350, so 310 and 290 are inside it and 1000 is outside.
  auto* zone = addTarget("Cancel", &canvasObject->transform(), {540, 300});
  zone->addComponent<Recorder>(&log);
  frameWith({InputEvent::mouseDown({540, 1500})});  // over the game, not UI
  EXPECT_FALSE(system->isPointerOverGameObject());
  frameWith({InputEvent::mouseMove({540, 310})});
  EXPECT_TRUE(system->isPointerOverGameObject());
  frameWith({InputEvent::mouseMove({540, 1000})});
  frameWith({InputEvent::mouseMove({540, 290})});
  frameWith({InputEvent::mouseUp({540, 290})});
  // No down, up or click appears, because the press did not start on the zone. The last exit comes
  // from the release, not from a move.
  EXPECT_EQ(log, (std::vector<std::string>{"Cancel:enter", "Cancel:exit", "Cancel:enter", "Cancel:exit"}));
}

TEST_F(EventSystemTest, ClickPassesUpToTheFirstParentWithAClickHandler) {
  auto* panel = addTarget("Panel", &canvasObject->transform(), {540, 960});
  panel->addComponent<ClickOnly>(&log);
  // Nested targets take offsets from their parent, so (0, 0) stacks all three at the screen
  // centre.
  auto* middle = addTarget("Middle", &panel->transform(), {0, 0});
  auto* icon = addTarget("Icon", &middle->transform(), {0, 0});
  (void)icon;
  frameWith({InputEvent::mouseDown({540, 960})});
  frameWith({InputEvent::mouseUp({540, 960})});
  // The ray meets Icon first. Neither Icon nor Middle handles clicks, so the click climbs to
  // Panel.
  EXPECT_EQ(log, (std::vector<std::string>{"Panel:click"}));
}

TEST_F(EventSystemTest, EnterAndExitReachEveryObjectUpToTheCommonParent) {
  auto* panel = addTarget("Panel", &canvasObject->transform(), {540, 960});
  panel->addComponent<Recorder>(&log);
  auto* left = addTarget("Left", &panel->transform(), {-30, 0});
  left->addComponent<Recorder>(&log);
  auto* right = addTarget("Right", &panel->transform(), {30, 0});
  right->addComponent<Recorder>(&log);
  // At 40 wide, Left covers x 490 to 530 and Right 550 to 590. At the default 100 they would
  // overlap, and the press at 510 would hit Right, which is added later.
  dynamic_cast<engine::RectTransform&>(left->transform()).setSizeDelta({40, 40});
  dynamic_cast<engine::RectTransform&>(right->transform()).setSizeDelta({40, 40});
  frameWith({InputEvent::mouseDown({510, 960})});
  frameWith({InputEvent::mouseMove({570, 960})});
  // Enter runs from the child up to Panel, while down stops at Left, the first handler. Moving to
  // Right leaves Panel alone, since it is a parent of both and the pointer never left it.
  EXPECT_EQ(log, (std::vector<std::string>{"Left:enter", "Panel:enter", "Left:down", "Left:exit", "Right:enter"}));
}

TEST_F(EventSystemTest, ButtonsAndTogglesAnswerClicksOnlyWhenInteractable) {
  auto* b = addTarget("Button", &canvasObject->transform(), {200, 200});
  auto button = b->addComponent<engine::Button>();
  int clicks = 0;
  button->onClick().connect([&] { ++clicks; });
  auto* t = addTarget("Toggle", &canvasObject->transform(), {600, 200});
  auto toggle = t->addComponent<engine::Toggle>();
  std::vector<bool> values;
  toggle->onValueChanged().connect([&](bool on) { values.push_back(on); });

  // Two frames, so that the press is handled before the release.
  auto click = [&](Vector2 p) {
    frameWith({InputEvent::mouseDown(p)});
    frameWith({InputEvent::mouseUp(p)});
  };
  click({200, 200});
  button->setInteractable(false);
  click({200, 200});
  EXPECT_EQ(clicks, 1);
  click({600, 200});
  click({600, 200});
  // The first click reports false, so the toggle starts switched on, and the second click brings
  // it back.
  EXPECT_EQ(values, (std::vector<bool>{false, true}));
  EXPECT_TRUE(toggle->isOn());
}

TEST_F(EventSystemTest, ButtonTintFollowsPressAndDisable) {
  auto* b = addTarget("Button", &canvasObject->transform(), {200, 200});
  auto button = b->addComponent<engine::Button>();
  // Without a fade the tint takes its final colour at once, and the checks need no extra frames.
  button->colors.fadeDuration = 0.f;
  auto* image = b->getComponent<engine::Image>();
  frameWith({InputEvent::mouseDown({200, 200})});
  EXPECT_EQ(image->tint(), button->colors.pressedColor);
  frameWith({InputEvent::mouseUp({200, 200})});
  EXPECT_EQ(image->tint(), button->colors.normalColor);
  button->setInteractable(false);
  // No frame runs after setInteractable(), so the tint has to change inside that call.
  EXPECT_EQ(image->tint(), button->colors.disabledColor);
}

TEST_F(EventSystemTest, EventTriggerForwardsDownDragAndUp) {
  auto* area = addTarget("Area", &canvasObject->transform(), {540, 960});
  // Covers x 240 to 840, so the whole drag stays on the area.
  dynamic_cast<engine::RectTransform&>(area->transform()).setSizeDelta({600, 600});
  auto trigger = area->addComponent<engine::EventTrigger>();
  std::vector<std::string> seen;
  trigger->addListener(engine::EventTriggerType::PointerDown, [&](PointerEventData& d) {
    seen.push_back("down " + std::to_string(int(d.position.x)));
  });
  trigger->addListener(engine::EventTriggerType::Drag, [&](PointerEventData& d) {
    seen.push_back("drag " + std::to_string(int(d.delta.x)));
  });
  trigger->addListener(engine::EventTriggerType::PointerUp, [&](PointerEventData& d) {
    seen.push_back("up " + std::to_string(int(d.pressPosition.x)));
  });
  frameWith({InputEvent::mouseDown({500, 960})});
  frameWith({InputEvent::mouseMove({505, 960})});  // within the drag threshold
  frameWith({InputEvent::mouseMove({530, 960})});
  frameWith({InputEvent::mouseMove({560, 960})});
  frameWith({InputEvent::mouseUp({560, 960})});
  // The 5 pixel move sends no drag. The first drag reports 530 - 505 = 25, the step since the last
  // move, not the 30 since the press. The press position stays 500 up to the release.
  EXPECT_EQ(seen, (std::vector<std::string>{"down 500", "drag 25", "drag 30", "up 500"}));
}

}  // namespace
