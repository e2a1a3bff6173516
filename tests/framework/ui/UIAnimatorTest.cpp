/*
 * Checks an animator that flips an image through a list of sprites, either by time or by manual
 * calls. Tests build it through make, advance frames of 0.01 s and read back which sprite the
 * image refers to. The timed tests use four sprites that take one second for a full round.
 */
#include "framework/ui/UIAnimator.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/scene/SceneRuntime.h"
#include "engine/serial/FieldAccess.h"
#include "engine/services/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/framework/ui/TestSprite.h"
#include "tests/support/TestWorld.h"

namespace {

using uitest::TestSprite;
using Vorn::UI::UIAnimator;

constexpr float kStep = 0.01f;

struct UIAnimatorTest : ::testing::Test, test::TestWorld {
  UIAnimator* make(int spriteCount, bool loop, bool manual) {
    auto* go = makeUi("Flip");
    image = go->addComponent<engine::Image>();
    // Inactive while the fields are set, so that the animator is first enabled with its image,
    // sprites and flags in place.
    go->setActive(false);
    auto animator = go->addComponent<UIAnimator>();
    nlohmann::json refs = nlohmann::json::array();
    for (int i = 0; i < spriteCount; ++i) refs.push_back(refTo(sprites[std::size_t(i)]));
    engine::setField(*animator, "_image", refTo(*image));
    engine::setField(*animator, "_sprites", refs);
    engine::setField(*animator, "_loop", loop);
    engine::setField(*animator, "_controlManually", manual);
    go->setActive(true);
    return animator;
  }
  // Which sprite the image shows, -1 for none.
  int shown() const {
    for (std::size_t i = 0; i < sprites.size(); ++i)
      if (image->sprite.get() == &sprites[i]) return int(i);
    return -1;
  }

  std::vector<TestSprite> sprites = std::vector<TestSprite>(4);
  engine::Image* image = nullptr;
};

TEST_F(UIAnimatorTest, WithoutLoopEachOfFourSpritesShowsAQuarterSecondAndTheLastStays) {
  UIAnimator* animator = make(4, false, false);
  std::vector<int> seen;
  for (int i = 0; i < 150; ++i) {
    // Sampled mid-way through each quarter.
    if (i % 25 == 12) seen.push_back(shown());
    frames(1, kStep);
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 3, 3}));
  EXPECT_FALSE(animator->animating());
}

TEST_F(UIAnimatorTest, ALoopingAnimatorStartsOverAndStopsWhenDisabled) {
  UIAnimator* animator = make(4, true, false);
  // 1.12 s lies in the second round, 0.12 s into the first sprite.
  frames(112, kStep);
  EXPECT_EQ(shown(), 0);
  animator->setEnabled(false);
  // Another 0.5 s would have reached sprite 2, so an unchanged image shows that it stopped.
  frames(50, kStep);
  EXPECT_EQ(shown(), 0);
}

TEST_F(UIAnimatorTest, ManualFramesWrapAndAnIndexOutsideTheSpritesThrows) {
  UIAnimator* animator = make(3, true, true);
  EXPECT_EQ(shown(), 0);
  std::vector<int> seen;
  for (int i = 0; i < 4; ++i) {
    animator->nextFrame();
    seen.push_back(shown());
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
  animator->setFrame(2);
  EXPECT_EQ(shown(), 2);
  // One past the last index, far beyond it, and below zero.
  for (int bad : {3, 10, -1}) {
    SCOPED_TRACE(bad);
    try {
      animator->setFrame(bad);
      ADD_FAILURE() << "no throw";
    } catch (const std::out_of_range& e) {
      EXPECT_EQ(std::string(e.what()), "[UIAnimator::setFrame(int _)] index:" + std::to_string(bad) + " is out of bounds.");
    }
  }
  // The failed calls must leave the shown sprite as it was.
  EXPECT_EQ(shown(), 2);
}

TEST_F(UIAnimatorTest, WithoutSpritesNothingIsShownOrStepped) {
  UIAnimator* animator = make(0, true, false);
  frames(1, kStep);
  animator->nextFrame();
  EXPECT_EQ(shown(), -1);
  // With an empty list even index 0 is out of range, whereas nextFrame does nothing.
  EXPECT_THROW(animator->setFrame(0), std::out_of_range);
}

}  // namespace
