/*
 * Checks how anchors, pivot, size and position combine into a local rectangle and screen corners.
 * The tests hang children under one 400 x 200 parent, change them through setters, edge offsets, a
 * parent resize or JSON, and read the result back. Canvas units equal pixels here, so the expected
 * corners can be worked out by hand from the canvas centre (540, 960).
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/serial/ContentError.h"
#include "engine/serial/JsonReader.h"
#include "UiFixture.h"

namespace {

using engine::Rect;
using engine::Vector2;

// The parent initialiser runs after the UiFixture constructor, so canvasObject already exists when
// addRect uses it.
class RectTransformTest : public test::UiFixture {
 protected:
  // A 400 x 200 parent centred on the canvas, pivot at its centre.
  engine::RectTransform* parent = addRect("Parent", &canvasObject->transform(), {400.f, 200.f});
};

void expectNear(Vector2 a, Vector2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
}

TEST_F(RectTransformTest, AnchorsPivotAndSizesGiveRectAndWorldCorners) {
  // With stretched anchors sizeDelta is added to the parent's size: {-20, -40} gives 400 - 20 =
  // 380 by 200 - 40 = 160. A centred pivot then puts the local minimum at (-190, -80) and the
  // screen corner at (540 - 190, 960 - 80) = (350, 880).
  struct Case {
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect rect;           // local
    Vector2 worldMin;    // bottom-left corner in screen pixels
  };
  // Parent spans x 340..740, y 860..1060 on screen.
  const Case cases[] = {
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {-50, -25, 100, 50}, {490, 935}},
      {{0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {0, 0, 100, 50}, {350, 880}},
      {{1, 1}, {1, 1}, {1, 1}, {100, 50}, {0, 0}, {-100, -50, 100, 50}, {640, 1010}},
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-200, -100, 400, 200}, {340, 860}},
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {-190, -80, 380, 160}, {350, 880}},
      {{0, 1}, {0, 1}, {0, 1}, {30, 30}, {5, -5}, {0, -30, 30, 30}, {345, 1025}},
      {{0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {0, 0}, {-200, 0, 400, 40}, {340, 860}},
  };
  for (const Case& c : cases) {
    auto* child = addRect("Child", parent, {});
    child->setAnchors(c.anchorMin, c.anchorMax);
    child->setPivot(c.pivot);
    child->setSizeDelta(c.sizeDelta);
    child->setAnchoredPosition(c.anchoredPosition);
    EXPECT_EQ(child->rect(), c.rect);
    auto corners = child->worldCorners();
    expectNear({corners[0].x, corners[0].y}, c.worldMin);
    // Corners 0 and 2 are opposite, bottom-left and top-right, so their difference is the size on
    // screen.
    expectNear({corners[2].x - corners[0].x, corners[2].y - corners[0].y}, c.rect.size());
    expectNear(child->anchoredPosition(), c.anchoredPosition);
  }
}

TEST_F(RectTransformTest, OffsetsMoveEdgesAndKeepTheOtherEdge) {
  auto* child = addRect("Child", parent, {});
  child->setAnchors({0, 0}, {1, 1});
  child->setOffsetMin({10, 20});
  child->setOffsetMax({-30, -40});
  // Read after both setters have run, so it also shows that setOffsetMax left the lower-left edges
  // where setOffsetMin put them.
  expectNear(child->offsetMin(), {10, 20});
  expectNear(child->offsetMax(), {-30, -40});
  // 400 - 10 - 30 = 360 wide and 200 - 20 - 40 = 140 high.
  EXPECT_EQ(child->rect().size(), (Vector2{360, 140}));
  auto corners = child->worldCorners();
  expectNear({corners[0].x, corners[0].y}, {350, 880});
  expectNear({corners[2].x, corners[2].y}, {710, 1020});
}

TEST_F(RectTransformTest, ChildrenFollowAParentThatResizes) {
  auto* stretched = addRect("Stretch", parent, {});
  stretched->setAnchors({0, 0}, {1, 1});
  auto* corner = addRect("Corner", stretched, {20, 20}, {0, 0}, {1, 1});
  // Resized after both descendants were laid out, so the change has to pass through stretched to
  // reach corner.
  parent->setSizeDelta({600, 200});
  EXPECT_EQ(stretched->rect().width, 600.f);
  auto corners = corner->worldCorners();
  // The parent's top-right is now (540 + 300, 960 + 100); corner is centred on that point, so half
  // its 20 units sticks out on both axes.
  expectNear({corners[2].x, corners[2].y}, {540 + 300 + 10, 960 + 100 + 10});
  expectNear(corner->anchoredPosition(), {0, 0});
}

TEST_F(RectTransformTest, RectFieldsFromContentSetEveryFieldAndRejectUnknownOnes) {
  auto* child = addRect("Child", parent, {});
  auto apply = [&](const char* json) { engine::JsonReader(nlohmann::json::parse(json)).read(*child); };
  apply(R"({"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [-10, 40],
            "anchoredPosition": [0, 12]})");
  EXPECT_EQ(child->anchorMax(), (Vector2{1, 0}));
  EXPECT_EQ(child->pivot(), (Vector2{0.5f, 0}));
  // The x anchors span the parent, giving 400 - 10 = 390; the y anchors coincide, so the height is
  // sizeDelta's 40 itself.
  EXPECT_EQ(child->rect().size(), (Vector2{390, 40}));
  expectNear(child->anchoredPosition(), {0, 12});
  // A misspelt key must throw, not be skipped, and so must a vector with too few numbers.
  EXPECT_THROW(apply(R"({"sizeDelt": [1, 1]})"), engine::ContentError);
  EXPECT_THROW(apply(R"({"pivot": [1]})"), engine::ContentError);
}

}  // namespace
