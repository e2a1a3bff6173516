#include <gtest/gtest.h>

#include <string>

#include "tests/game/tutorial/VideoTutorialPopupFixture.h"

namespace {

using tutorialtest::VideoTutorialPopupFixture;

TEST_F(VideoTutorialPopupFixture, StartsHidden) {
  EXPECT_FALSE(container->activeSelf());
  EXPECT_FALSE(blocker->activeSelf());
}

// On the driven clock with the default timings: 1.5 s wait, 0.3 s fade, the unlock group's
// 0.9 s of growth and 2 s hold, the clip's 0.3 s fade, then 1 s and 0.5 s for the button.
TEST_F(VideoTutorialPopupFixture, WithTheUnlockStepTheButtonIsPressableAfterSixAndAHalfSeconds) {
  popup->show(&tutorial, 0.3f);
  EXPECT_TRUE(container->activeSelf());
  EXPECT_TRUE(blocker->activeSelf()) << "the blocker is on while the popup waits";
  EXPECT_FLOAT_EQ(containerGroup->alpha, 0.f);
  EXPECT_EQ(itemName->text(), "DRILL");

  seconds(1.45f);
  EXPECT_FLOAT_EQ(containerGroup->alpha, 0.f) << "the fade waits showVideoTutorialDelay";
  seconds(0.2f);  // 1.65
  EXPECT_GT(containerGroup->alpha, 0.f);
  EXPECT_LT(containerGroup->alpha, 1.f);
  EXPECT_TRUE(blocker->activeSelf());
  seconds(0.2f);  // 1.85
  EXPECT_FLOAT_EQ(containerGroup->alpha, 1.f);
  EXPECT_FALSE(blocker->activeSelf()) << "the blocker goes once the fade has ended";
  EXPECT_TRUE(unlock->activeSelf());
  EXPECT_TRUE(title->gameObject().activeSelf());
  EXPECT_FALSE(video->activeSelf());
  EXPECT_FALSE(pressable());

  seconds(0.9f);  // 2.75: the icon, last of the three, has grown to its size in the scene
  EXPECT_FLOAT_EQ(icon->transform().localScale().x, 1.5f);
  EXPECT_FLOAT_EQ(title->transform().localScale().x, 1.f);
  seconds(1.9f);  // 4.65: still held
  EXPECT_FLOAT_EQ(unlockGroup->alpha, 1.f);
  EXPECT_FALSE(video->activeSelf());
  seconds(0.1f);  // 4.75: the unlock group vanishes at once and the clip fades in
  EXPECT_FLOAT_EQ(unlockGroup->alpha, 0.f);
  EXPECT_TRUE(video->activeSelf());
  EXPECT_LT(videoGroup->alpha, 1.f);
  seconds(0.3f);  // 5.05
  EXPECT_FLOAT_EQ(videoGroup->alpha, 1.f);
  EXPECT_TRUE(continueButton->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(buttonGroup->alpha, 0.f) << "the button waits continueButtonDelay";
  seconds(1.4f);  // 6.45
  EXPECT_FALSE(pressable()) << "not while it fades in";
  seconds(0.1f);  // 6.55
  EXPECT_TRUE(pressable());
  EXPECT_FLOAT_EQ(buttonGroup->alpha, 1.f);

  click(continueButton);
  EXPECT_FALSE(container->activeSelf());
  EXPECT_FALSE(blocker->activeSelf());
}

TEST_F(VideoTutorialPopupFixture, WithoutTheUnlockStepTheClipComesRightAfterTheFade) {
  tutorial.showUnlockItem = false;
  popup->show(&tutorial, 0.3f);
  seconds(1.85f);
  EXPECT_FALSE(unlock->activeSelf()) << "the unlock group never shows";
  EXPECT_TRUE(video->activeSelf());
  seconds(1.7f);  // 3.55
  EXPECT_FALSE(pressable());
  seconds(0.1f);  // 3.65
  EXPECT_TRUE(pressable());
}

TEST_F(VideoTutorialPopupFixture, ShowingAgainStartsOverFromTheWait) {
  popup->show(&tutorial, 0.3f);
  seconds(7.f);
  click(continueButton);
  popup->show(&tutorial, 0.3f);
  EXPECT_TRUE(blocker->activeSelf());
  EXPECT_FALSE(video->activeSelf());
  EXPECT_FALSE(continueButton->gameObject().activeSelf());
  seconds(6.55f);
  EXPECT_TRUE(pressable());
  EXPECT_FLOAT_EQ(icon->transform().localScale().x, 1.5f);
}

TEST_F(VideoTutorialPopupFixture, ShowingAgainDuringTheWaitRestartsTheWait) {
  popup->show(&tutorial, 0.3f);
  seconds(1.f);
  popup->show(&tutorial, 0.3f);
  seconds(1.f);  // 2 s after the first show, 1 s after the second
  EXPECT_FLOAT_EQ(containerGroup->alpha, 0.f);
  EXPECT_FALSE(unlock->activeSelf()) << "the first show's fade no longer runs";
  seconds(0.85f);
  EXPECT_TRUE(unlock->activeSelf());
}

TEST_F(VideoTutorialPopupFixture, ShowingWithoutAnAssetKeepsItHidden) {
  popup->show(nullptr, 0.3f);
  seconds(7.f);
  EXPECT_FALSE(container->activeSelf());
}

// Doubled braces show as one; a lone brace or a placeholder, which would need an argument,
// leaves the description as written instead of failing the popup.
TEST_F(VideoTutorialPopupFixture, TheDescriptionUnescapesDoubledBracesAndKeepsWhatNeedsArguments) {
  struct Case {
    const char* description;
    const char* shown;
  };
  const Case cases[] = {
      {"Hold {{and}} drag", "Hold {and} drag"},
      {"}}{{", "}{"},
      {"a lone { brace", "a lone { brace"},
      {"a lone } brace", "a lone } brace"},
      {"{0} balls", "{0} balls"},
      {"{{{", "{{"},
      {"plain", "plain"},
  };
  for (const Case& c : cases) {
    tutorial.description = c.description;
    popup->show(&tutorial, 0.3f);
    EXPECT_EQ(desc->text(), std::string(c.shown)) << c.description;
    EXPECT_TRUE(container->activeSelf()) << c.description;
  }
}

}  // namespace
