/*
 * Drives a drop-down through real pointer input and checks its open state, value, caption and
 * notifications. Clicks are queued on the bound input and reach the widgets through the event
 * system as frames run. The changes list and the belowClicks counter, both filled by callbacks,
 * show which widget received a click.
 */
#include "engine/ui/Dropdown.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ScopedBinding.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "UiFixture.h"

namespace {

using engine::InputEvent;
using engine::Vector2;

// A 400 x 80 drop-down centred at screen (540, 1200) with three options and rows of 60; a button
// right under it, added later, so without the list on top it would take the clicks.
class DropdownTest : public test::UiFixture {
 protected:
  DropdownTest() {
    input.setScreenHeight(1920.f);
    runtime.createObject("EventSystem")->addComponent<engine::EventSystem>();
    auto* rt = addRect("Dropdown", &canvasObject->transform(), {400, 80}, {0, 240});
    rt->gameObject().addComponent<engine::Image>();
    auto* caption = addRect("Caption", rt, {400, 80});
    captionText = caption->gameObject().addComponent<engine::Text>().get();
    dropdown = rt->gameObject().addComponent<engine::Dropdown>().get();
    dropdown->captionText = captionText;
    dropdown->setOptions({"Default", "DistributedRNG", "Third"});
    dropdown->onValueChanged().connect([this](int v) { changes.push_back(v); });

    // It spans y 870 to 1170, so the row centres at 1130, 1070 and 1010 all lie over it.
    auto* below = addRect("Below", &canvasObject->transform(), {400, 300}, {0, 60});
    below->gameObject().addComponent<engine::Image>();
    below->gameObject().addComponent<engine::Button>()->onClick().connect([this] { ++belowClicks; });
  }

  // A press and a release at the screen point (y up).
  void click(Vector2 at) {
    // Mouse events measure y downwards from the top of the 1920 pixel screen, so y is flipped. The
    // press gets a frame of its own before the release.
    for (InputEvent e : {InputEvent::mouseDown({at.x, 1920.f - at.y}), InputEvent::mouseUp({at.x, 1920.f - at.y})}) {
      input.queue(e);
      input.beginFrame();
      frames(1);
    }
  }
  // Row i's centre: the list hangs from the drop-down's bottom edge at y 1160.
  static Vector2 row(int i) { return {540.f, 1160.f - 30.f - 60.f * float(i)}; }

  engine::Input input;
  // Declared after input, whose address it takes, so it is destroyed first.
  engine::ScopedBinding<engine::Input> inputBinding{&input};
  engine::Dropdown* dropdown = nullptr;
  engine::Text* captionText = nullptr;
  std::vector<int> changes;
  int belowClicks = 0;
};

TEST_F(DropdownTest, ClickOpensTheListAndARowChoosesItOverWhatLiesBeneath) {
  EXPECT_EQ(captionText->text(), "Default");
  click({540, 1200});
  ASSERT_TRUE(dropdown->isExpanded());
  click(row(1));
  EXPECT_FALSE(dropdown->isExpanded());
  EXPECT_EQ(dropdown->value(), 1);
  EXPECT_EQ(captionText->text(), "DistributedRNG");
  EXPECT_EQ(changes, (std::vector<int>{1}));
  EXPECT_EQ(belowClicks, 0) << "the open list sits over the button under it";

  click({540, 1200});
  click(row(1));
  EXPECT_EQ(changes, (std::vector<int>{1})) << "choosing the chosen row again changes nothing";
  // The list closed on the previous click, so the same point now belongs to the button.
  click(row(1));
  EXPECT_EQ(belowClicks, 1) << "once closed, the button beneath takes clicks again";
}

TEST_F(DropdownTest, AClickOutsideOrOnItselfOnlyCloses) {
  click({540, 1200});
  click({100, 1800});
  EXPECT_FALSE(dropdown->isExpanded());
  click({540, 1200});
  click({540, 1200});
  EXPECT_FALSE(dropdown->isExpanded());
  // With the list shut this lands on the button beneath, so the value must stay as it was.
  click(row(0));
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(dropdown->value(), 0);

  dropdown->setInteractable(false);
  click({540, 1200});
  EXPECT_FALSE(dropdown->isExpanded()) << "a drop-down that is not interactable stays shut";
}

TEST_F(DropdownTest, ValuesStayInsideTheOptions) {
  struct Case {
    int set;
    int shown;
  };
  // Three options allow 0 to 2: 7 is clamped down to 2 and -3 up to 0.
  for (Case c : {Case{2, 2}, Case{7, 2}, Case{-3, 0}}) {
    dropdown->setValueWithoutNotify(c.set);
    EXPECT_EQ(dropdown->value(), c.shown) << c.set;
  }
  EXPECT_TRUE(changes.empty()) << "without notify";
  dropdown->setValue(2);
  // Value 2 no longer exists in a list of one, so it falls back to 0 and the caption follows.
  dropdown->setOptions({"Only"});
  EXPECT_EQ(dropdown->value(), 0);
  EXPECT_EQ(captionText->text(), "Only");
  dropdown->setOptions({});
  EXPECT_EQ(captionText->text(), "");
  click({540, 1200});
  dropdown->gameObject().setActive(false);
  EXPECT_FALSE(dropdown->isExpanded()) << "hiding the drop-down closes its list";
}

}  // namespace
