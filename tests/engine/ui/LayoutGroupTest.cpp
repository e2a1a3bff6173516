/*
 * Checks where layout groups put their children and how large they make them. Each test sets up a
 * 500 x 300 group, adds children with preferred or flexible sizes, and runs the layout, either at
 * once through the rebuilder or in the canvas pass of a frame. Results are read from world
 * corners, so they show the final placement whatever anchors the group gave its children.
 */
#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "UiFixture.h"

namespace {

using engine::RectTransform;
using engine::Vector2;

// Child positions as left/top offsets from the group's top-left corner, and sizes.
struct Placed {
  float left, top, width, height;
};

class LayoutGroupTest : public test::UiFixture {
 protected:
  // The initializer calls addRect(), which works because the base fixture is built before the
  // members of this class.
  RectTransform* group = addRect("Group", &canvasObject->transform(), {500, 300});

  RectTransform* addChild(Vector2 size, float preferredW = -1, float preferredH = -1, float flexW = -1) {
    auto* rt = addRect("Item", group, size);
    auto e = rt->gameObject().addComponent<engine::LayoutElement>();
    e->preferredWidthValue = preferredW;
    e->preferredHeightValue = preferredH;
    e->flexibleWidthValue = flexW;
    return rt;
  }
  Placed placed(RectTransform* child) const {
    // Corner 0 is the bottom left, 1 the top left and 2 the top right. World y points up, so the
    // top offset is the group's y minus the child's.
    auto gc = group->worldCorners();
    auto cc = child->worldCorners();
    return {cc[1].x - gc[1].x, gc[1].y - cc[1].y, cc[2].x - cc[1].x, cc[1].y - cc[0].y};
  }
  void expectPlaced(RectTransform* child, Placed p, const char* what) {
    Placed got = placed(child);
    EXPECT_NEAR(got.left, p.left, 1e-3f) << what;
    EXPECT_NEAR(got.top, p.top, 1e-3f) << what;
    EXPECT_NEAR(got.width, p.width, 1e-3f) << what;
    EXPECT_NEAR(got.height, p.height, 1e-3f) << what;
  }
};

TEST_F(LayoutGroupTest, HorizontalGroupPlacesChildrenByFlagsPaddingSpacingAndAlignment) {
  auto h = group->gameObject().addComponent<engine::HorizontalLayoutGroup>();
  h->setPadding({10, 20, 30, 40});  // left, right, top, bottom: inner 470 x 230
  h->setSpacing(5);
  auto* a = addChild({50, 60}, 100, 80);
  auto* b = addChild({70, 40}, 60, 20);

  struct Case {
    const char* what;
    bool controlW, controlH, expandW, expandH, reverse;
    engine::TextAnchor alignment;
    Placed a, b;
  };
  // Worked out from the inner box. With control and expand, a is 100 + 152.5 = 252.5 wide, so b
  // starts at 10 + 252.5 + 5 = 267.5. Without control the sizes use 50 + 70 + 5 = 125, and half of
  // the surplus 345 is 172.5. At the lower right b starts at 500 - 20 - 70 = 410 and a at 410 - 5
  // - 50 = 355. Reversed, b comes first and a follows at 10 + 60 + 5 = 75.
  const Case cases[] = {
      // Preferred 100 + 60 + 5 spacing = 165; the surplus 305 splits evenly over two flexible.
      {"control and expand", true, true, true, true, false, engine::TextAnchor::UpperLeft,
       {10, 30, 252.5f, 230}, {267.5f, 30, 212.5f, 230}},
      // No flexibility: preferred sizes, the row aligned in the middle of the inner box.
      {"control, no expand, centred", true, true, false, false, false, engine::TextAnchor::MiddleCenter,
       {10 + 152.5f, 30 + 75, 100, 80}, {10 + 152.5f + 105, 30 + 105, 60, 20}},
      // Sizes untouched; expand spreads the cells, each child sits at its cell's start.
      {"no control, expand", false, false, true, false, false, engine::TextAnchor::UpperLeft,
       {10, 30, 50, 60}, {10 + 50 + 5 + 172.5f, 30, 70, 40}},
      {"no control, lower right", false, false, false, false, false, engine::TextAnchor::LowerRight,
       {355, 300 - 40 - 60, 50, 60}, {410, 300 - 40 - 40, 70, 40}},
      {"reverse", true, true, false, false, true, engine::TextAnchor::UpperLeft, {75, 30, 100, 80}, {10, 30, 60, 20}},
  };
  for (const Case& c : cases) {
    h->setChildControlWidth(c.controlW);
    h->setChildControlHeight(c.controlH);
    h->setChildForceExpandWidth(c.expandW);
    h->setChildForceExpandHeight(c.expandH);
    h->setReverseArrangement(c.reverse);
    h->setChildAlignment(c.alignment);
    // Earlier cases with control on have overwritten the children's sizes, so the cases that keep
    // sizes need them set again.
    if (!c.controlW) a->setSizeDelta({50, 60}), b->setSizeDelta({70, 40});
    // Runs the layout now; the setters alone leave the corners to be updated by a later pass.
    engine::LayoutRebuilder::forceRebuildLayoutImmediate(*group);
    expectPlaced(a, c.a, c.what);
    expectPlaced(b, c.b, c.what);
  }
}

TEST_F(LayoutGroupTest, VerticalGroupStacksAndSharesSurplusByFlexibleSize) {
  auto v = group->gameObject().addComponent<engine::VerticalLayoutGroup>();
  v->setPadding({5, 5, 10, 10});  // inner 490 x 280
  v->setSpacing(10);
  v->setChildForceExpandHeight(false);
  v->setChildForceExpandWidth(true);
  auto* a = addChild({0, 0}, 80, 50);
  auto* b = addChild({0, 0}, 120, 70);
  auto* fill = b->gameObject().getComponent<engine::LayoutElement>();
  fill->flexibleHeightValue = 1;  // b takes the whole surplus: 280 - 50 - 70 - 10 = 150
  engine::LayoutRebuilder::forceRebuildLayoutImmediate(*group);
  expectPlaced(a, {5, 10, 490, 50}, "a");
  // The top is 10 + 50 + 10 = 70, and the height is the preferred 70 plus the surplus 150.
  expectPlaced(b, {5, 70, 490, 220}, "b");

  v->setChildControlWidth(false);
  v->setChildAlignment(engine::TextAnchor::UpperRight);
  // The first rebuild made a 490 wide, and without width control the group would keep that.
  a->setSizeDelta({80, 50});
  engine::LayoutRebuilder::forceRebuildLayoutImmediate(*group);
  expectPlaced(a, {500 - 5 - 80, 10, 80, 50}, "a, aligned right without width control");
  // Padding, both preferred heights and the spacing give 150; the surplus b receives is not part
  // of it.
  EXPECT_FLOAT_EQ(v->preferredHeight(), 20 + 50 + 70 + 10);
}

TEST_F(LayoutGroupTest, ContentSizeFitterTakesTheGroupsPreferredSize) {
  auto h = group->gameObject().addComponent<engine::HorizontalLayoutGroup>();
  h->setPadding({10, 10, 5, 5});
  h->setSpacing(4);
  h->setChildForceExpandWidth(false);
  addChild({}, 30, 20);
  addChild({}, 40, 25);
  auto fitter = group->gameObject().addComponent<engine::ContentSizeFitter>();
  fitter->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  engine::LayoutRebuilder::forceRebuildLayoutImmediate(*group);
  // Widths add up along the row to 94, while across it only the tallest child counts, which gives
  // 35. The group's starting size of 500 x 300 plays no part.
  EXPECT_EQ(group->rect().size(), (Vector2{10 + 30 + 4 + 40 + 10, 5 + 25 + 5}));
}

TEST_F(LayoutGroupTest, QueuedRebuildRunsInTheCanvasPassAndIgnoredChildrenStayPut) {
  auto h = group->gameObject().addComponent<engine::HorizontalLayoutGroup>();
  h->setChildForceExpandWidth(false);
  auto* a = addChild({}, 30, 20);
  auto* loose = addChild({10, 10}, 99, 99);
  // Set before the first frame, so no layout pass has yet moved this child.
  loose->gameObject().getComponent<engine::LayoutElement>()->ignoreLayout = true;
  loose->setAnchoredPosition({77, 0});
  frames(1);
  // With force expand off for width only, a keeps its preferred 30 but is stretched to the full
  // height of 300.
  expectPlaced(a, {0, 0, 30, 300}, "after a frame");
  EXPECT_EQ(loose->anchoredPosition(), (Vector2{77, 0}));

  auto* b = addChild({}, 50, 20);
  frames(1);  // the group notices the new child and queues itself
  frames(1);
  // b starts right after a at x 30, so the ignored child between them takes up no slot.
  expectPlaced(b, {30, 0, 50, 300}, "new child");
}

}  // namespace
