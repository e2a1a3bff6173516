/*
 * Drives a fading button through show, hide, click and enable, and reads the outcome from its
 * CanvasGroup's alpha and ray blocking, its tween and a click counter. The fixture puts group,
 * button and ui on one object and connects the counter before a test body runs. Tests step time
 * with seconds, so a fade can be inspected half way. The completion callback belongs to a fade
 * that runs its full length: instant shows, hides and clicks must leave it uncalled.
 */
#include "game/ui/BasicButtonUI.h"

#include "engine/services/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/game/ui/UiFixture.h"

namespace uitest {
namespace {

using VornCore::BasicButtonUI;

struct BasicButtonUITest : UiFixture {
  BasicButtonUITest() {
    auto* go = makeUi("Quit");
    group = go->addComponent<engine::CanvasGroup>();
    button = go->addComponent<engine::Button>();
    // Added last because missing parts are reported as soon as this component is added, so the
    // group and the button must already be on the object.
    ui = go->addComponent<BasicButtonUI>();
    ui->onClick.connect([this] { ++clicks; });
  }
  void click() {
    engine::PointerEventData data;
    button->onPointerClick(data);
  }

  engine::CanvasGroup* group = nullptr;
  engine::Button* button = nullptr;
  BasicButtonUI* ui = nullptr;
  int clicks = 0;
};

TEST_F(BasicButtonUITest, ShowFadesInOverTheDurationThenBlocksRaysAndCompletes) {
  ui->hide();
  int completed = 0;
  ui->show(0.3f, [&] { ++completed; });
  EXPECT_FLOAT_EQ(group->alpha, 0.f);
  seconds(0.15f);
  EXPECT_GT(group->alpha, 0.f);
  EXPECT_LT(group->alpha, 1.f);
  EXPECT_FALSE(group->blocksRaycasts);
  EXPECT_EQ(completed, 0);
  // Brings the total to 0.35 s, just past the 0.3 s fade; the first check came half way, at 0.15
  // s.
  seconds(0.2f);
  EXPECT_FLOAT_EQ(group->alpha, 1.f);
  EXPECT_TRUE(group->blocksRaycasts);
  EXPECT_EQ(completed, 1);
}

TEST_F(BasicButtonUITest, AnInstantShowAppearsAtOnceWithoutCompleting) {
  // Zero and a negative duration must both take the instant path, with no tween left running.
  for (float duration : {0.f, -1.f}) {
    SCOPED_TRACE(duration);
    ui->hide();
    int completed = 0;
    ui->show(duration, [&] { ++completed; });
    EXPECT_FLOAT_EQ(group->alpha, 1.f);
    EXPECT_TRUE(group->blocksRaycasts);
    EXPECT_FALSE(ui->canvasTween().isActive());
    seconds(0.5f);
    EXPECT_EQ(completed, 0);
    ui->show(0.f, nullptr);
  }
}

TEST_F(BasicButtonUITest, HideAndClickCutTheFadeShortWithoutCompleting) {
  int completed = 0;
  ui->show(1.f, [&] { ++completed; });
  seconds(0.5f);
  ui->hide();
  EXPECT_FLOAT_EQ(group->alpha, 0.f);
  EXPECT_FALSE(group->blocksRaycasts);
  EXPECT_FALSE(ui->canvasTween().isActive());

  ui->show(1.f, [&] { ++completed; });
  seconds(0.5f);
  click();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(ui->canvasTween().isActive());
  EXPECT_FLOAT_EQ(group->alpha, 0.f);
  // Without the click the second fade would end 0.5 s into this wait, so a callback that survived
  // the cut would be counted here.
  seconds(1.f);
  EXPECT_EQ(completed, 0);
}

TEST_F(BasicButtonUITest, ClicksReachOnClickOnlyWhileEnabled) {
  click();
  EXPECT_EQ(clicks, 1);
  ui->setEnabled(false);
  click();
  EXPECT_EQ(clicks, 1);
  ui->setEnabled(true);
  click();
  EXPECT_EQ(clicks, 2);
}

TEST_F(BasicButtonUITest, MissingPartsAreReportedAtCreationAndLeaveTheButtonHarmless) {
  struct Case {
    bool group, button;
    const char* message;
  };
  for (const Case& c : {Case{false, true, "[BasicButtonUI::Awake] _canvasGroup is null!"},
                        Case{true, false, "[BasicButtonUI::Awake] _button is null!"}}) {
    SCOPED_TRACE(c.message);
    engine::Log::Capture log;
    auto* go = makeUi("Broken");
    if (c.group) go->addComponent<engine::CanvasGroup>();
    if (c.button) go->addComponent<engine::Button>();
    auto broken = go->addComponent<BasicButtonUI>();
    EXPECT_TRUE(log.contains(c.message));
    broken->show(0.3f, nullptr);
    broken->hide();
    seconds(0.5f);
  }
}

}  // namespace
}  // namespace uitest
