/*
 * Checks the polygons that partly filled images are cut to, and the calls made when canvases are
 * drawn. The fill tests work on the shape alone, in a unit square, comparing areas and edge
 * points. The drawing test builds a small hierarchy and reads back what a recording painter was
 * given.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiDrawing.h"
#include "RecordingPainter.h"
#include "UiFixture.h"

namespace {

using engine::Image;
using engine::Vector2;

// Area of a fan polygon (shoelace).
float area(const std::vector<Vector2>& p) {
  float a = 0.f;
  for (std::size_t i = 0; i < p.size(); ++i) {
    // The modulo joins the last point to the first and closes the outline; an empty polygon skips
    // the loop and has area 0.
    Vector2 u = p[i], v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return std::abs(a) * 0.5f;
}

TEST(ImageFillTest, RadialFillCoversItsShareOfTheSquareFromTheOrigin) {
  struct Case {
    // Counts the sides counter-clockwise: 0 bottom, 1 right, 2 top, 3 left.
    int origin;
    bool clockwise;
    float amount;
    float area;
    Vector2 firstEdge;  // where the sweep starts on the square's edge
  };
  const Case cases[] = {
      {0, true, 0.25f, 0.25f, {0.5f, 0.f}},   // bottom, clockwise: the lower-left quarter
      {2, true, 0.5f, 0.5f, {0.5f, 1.f}},
      {1, false, 0.125f, 0.125f, {1.f, 0.5f}},
      {3, true, 0.75f, 0.75f, {0.f, 0.5f}},
      // By angle, not by area: 36 degrees from the bottom centre cut a triangle off the bottom edge.
      {0, true, 0.1f, 0.125f * std::tan(36.f * 3.14159265f / 180.f), {0.5f, 0.f}},
  };
  for (const Case& c : cases) {
    auto shape = Image::fillShape(Image::FillMethod::Radial360, c.origin, c.clockwise, c.amount);
    EXPECT_NEAR(area(shape), c.area, 1e-4f) << c.origin << " " << c.amount;
    // Stops the test before shape[1] is read from a polygon that is too short.
    ASSERT_GE(shape.size(), 3u);
    EXPECT_NEAR(shape[1].x, c.firstEdge.x, 1e-5f);
    EXPECT_NEAR(shape[1].y, c.firstEdge.y, 1e-5f);
  }
  // Clockwise from the bottom goes left first.
  auto quarter = Image::fillShape(Image::FillMethod::Radial360, 0, true, 0.25f);
  // The quarter turn from the bottom centre ends at the middle of the left side.
  EXPECT_NEAR(quarter.back().x, 0.f, 1e-5f);
  EXPECT_NEAR(quarter.back().y, 0.5f, 1e-5f);
  EXPECT_TRUE(Image::fillShape(Image::FillMethod::Radial360, 0, true, 0.f).empty());
  EXPECT_NEAR(area(Image::fillShape(Image::FillMethod::Radial360, 0, true, 1.f)), 1.f, 1e-5f);
  EXPECT_NEAR(area(Image::fillShape(Image::FillMethod::Horizontal, 1, true, 0.3f)), 0.3f, 1e-5f);
}

class ImageDrawTest : public test::UiFixture {};

TEST_F(ImageDrawTest, CanvasesDrawInOrderWithGroupAlpha) {
  auto* a = addRect("A", &canvasObject->transform(), {100, 50});
  auto imageA = a->gameObject().addComponent<Image>();
  imageA->color = {1, 1, 1, 0.8f};
  auto group = a->gameObject().addComponent<engine::CanvasGroup>();
  group->alpha = 0.5f;
  auto* b = addRect("B", a, {10, 10});
  auto imageB = b->gameObject().addComponent<Image>();
  imageB->type = Image::Type::Filled;
  imageB->fillAmount = 0.25f;

  test::RecordingPainter painter;
  engine::drawCanvases(painter);
  ASSERT_EQ(painter.calls.size(), 2u);
  // Image alpha times group alpha: 0.8 * 0.5 = 0.4. B lies under the same group, so its alpha of 1
  // becomes 0.5.
  EXPECT_FLOAT_EQ(painter.calls[0].color.a, 0.4f);
  // A is centred at (540, 960), so its lower left corner is (540 - 50, 960 - 25).
  EXPECT_EQ(painter.calls[0].vertices[0].position, (Vector2{490, 935}));
  EXPECT_EQ(painter.calls[0].indices.size(), 6u);
  EXPECT_FLOAT_EQ(painter.calls[1].color.a, 0.5f);
  EXPECT_GE(painter.calls[1].indices.size(), 3u);

  // A group at alpha 0 yields no draw calls at all, for A or for its child, rather than
  // transparent ones.
  group->alpha = 0.f;
  painter.calls.clear();
  engine::drawCanvases(painter);
  EXPECT_TRUE(painter.calls.empty());
}

}  // namespace
