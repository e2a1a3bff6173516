/*
 * Checks which UI objects a ray at a screen point hits, and in what order. The fixture stacks
 * three images at the screen centre, one of them a child of another, and the tests then change
 * sorting, visibility, blocking or placement. They ray-cast directly, without running frames in
 * between, so each change has to show in the very next result.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "UiFixture.h"

namespace {

using engine::GameObject;
using engine::Image;

class RaycastTest : public test::UiFixture {
 protected:
  // Three overlapping images at the screen centre, drawn back to front.
  RaycastTest() {
    back = addImage("Back", &canvasObject->transform(), 3);
    middle = addImage("Middle", &back->transform(), 5);
    // Added after Back and its child, so it is drawn last and comes first in the hits.
    front = addImage("Front", &canvasObject->transform(), 0);
  }
  GameObject* addImage(const char* name, engine::Transform* parent, int layer) {
    auto* rt = addRect(name, parent, {200, 200});
    rt->gameObject().setLayer(layer);
    rt->gameObject().addComponent<Image>();
    return &rt->gameObject();
  }
  // The default point is the screen centre, where all three images overlap; each covers x 440 to
  // 640 and y 860 to 1060.
  std::vector<GameObject*> hitsAt(engine::Vector2 p = {540, 960}) {
    std::vector<GameObject*> objects;
    for (const auto& hit : engine::EventSystem::raycastAll(p)) objects.push_back(hit.gameObject);
    return objects;
  }

  GameObject* back;
  GameObject* middle;
  GameObject* front;
};

TEST_F(RaycastTest, ReturnsAllHitsTopmostFirstWithTheirLayers) {
  auto hits = engine::EventSystem::raycastAll({540, 960});
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].gameObject, front);
  EXPECT_EQ(hits[1].gameObject, middle);
  EXPECT_EQ(hits[2].gameObject, back);
  EXPECT_EQ(hits[1].layer, 5);
  EXPECT_EQ(hits[2].layer, 3);
  EXPECT_GT(hits[0].depth, hits[1].depth);
  EXPECT_TRUE(hitsAt({10, 10}).empty());
}

TEST_F(RaycastTest, HigherSortingOrderCanvasIsOnTop) {
  auto* other = runtime.createObject("Overlay", nullptr, std::make_unique<engine::RectTransform>());
  auto overlay = other->addComponent<engine::Canvas>();
  GameObject* top = addImage("Top", &other->transform(), 0);
  EXPECT_EQ(hitsAt().front(), top);  // equal orders: the later canvas is on top
  overlay->sortingOrder = 10;
  EXPECT_EQ(hitsAt().front(), top);
  overlay->sortingOrder = -10;
  // The order now falls below the first canvas, so Top goes behind all three of its images.
  EXPECT_EQ(hitsAt().back(), top);
}

TEST_F(RaycastTest, FiltersWhatCannotTakeRays) {
  struct Case {
    const char* what;
    std::function<void()> change;
    std::function<void()> undo;
    std::vector<GameObject*> expected;
  };
  // The group sits on Back and so governs Middle as well, but not Front, which is a sibling.
  auto group = back->addComponent<engine::CanvasGroup>();
  // Switching off Middle as a target lets the ray through to Back, whereas a change on Back takes
  // Middle with it. Alpha 0 hides a group without stopping rays, and a disabled group's
  // blocksRaycasts is ignored.
  const Case cases[] = {
      {"inactive parent", [&] { back->setActive(false); }, [&] { back->setActive(true); }, {front}},
      {"disabled image", [&] { front->getComponent<Image>()->setEnabled(false); },
       [&] { front->getComponent<Image>()->setEnabled(true); }, {middle, back}},
      {"ray-cast target off", [&] { middle->getComponent<Image>()->raycastTarget = false; },
       [&] { middle->getComponent<Image>()->raycastTarget = true; }, {front, back}},
      {"group not blocking", [&] { group->blocksRaycasts = false; }, [&] { group->blocksRaycasts = true; }, {front}},
      {"group at alpha 0 still blocks", [&] { group->alpha = 0.f; }, [&] { group->alpha = 1.f; }, {front, middle, back}},
      {"disabled group does not filter", [&] { group->blocksRaycasts = false, group->setEnabled(false); },
       [&] { group->blocksRaycasts = true, group->setEnabled(true); }, {front, middle, back}},
  };
  for (const Case& c : cases) {
    c.change();
    EXPECT_EQ(hitsAt(), c.expected) << c.what;
    // Each case starts from the full stack again; the check after the loop confirms that nothing
    // was left changed.
    c.undo();
  }
  EXPECT_EQ(hitsAt(), (std::vector<GameObject*>{front, middle, back}));
}

TEST_F(RaycastTest, ScaledAndMovedElementsAreHitWhereTheyAreDrawn) {
  auto* rt = dynamic_cast<engine::RectTransform*>(&front->transform());
  rt->setAnchoredPosition({300, 0});
  rt->setLocalScale({0.5f, 0.5f, 1.f});
  // The centre moves to 540 + 300 = 840 and half the width shrinks to 50, so the image ends at x
  // 890. 885 hits and 895 misses, although the unscaled image would reach 940.
  EXPECT_EQ(hitsAt({840 + 45, 960}).front(), front);
  EXPECT_TRUE(hitsAt({840 + 55, 960}).empty());
}

}  // namespace
