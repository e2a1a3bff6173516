#include <gtest/gtest.h>

#include "engine/serial/FieldAccess.h"
#include "framework/components/TargetPoint.h"
#include "framework/components/TargetRect.h"
#include "framework/extensions/GizmosExtensions.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

// Markers under an orthographic camera ten units back: 40 pixels a unit, the origin at pixel
// (60, 80). A point of radius 1 at (-0.75, 1), a unit box at (0.75, -1).
class GizmoOverlayTest : public test::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    if (!renderer) return;
    engine::Camera* camera = addCamera({0.f, 0.f, -10.f}, true);
    camera->orthographicSize = 2.f;
    camera->backgroundColor = kBackground;
    engine::GameObject* pointObject = runtime.createObject("Point");
    pointObject->transform().setPosition({-0.75f, 1.f, 0.f});
    point = pointObject->addComponent<Vorn::TargetPoint>();
    engine::GameObject* rectObject = runtime.createObject("Rect");
    rectObject->transform().setPosition({0.75f, -1.f, 0.f});
    rect = rectObject->addComponent<VornCore::TargetRect>();
    rect->setSize({1.f, 1.f, 1.f});
    renderer->addOverlayPass(&Vorn::GizmosExtensions::drawOverlay, 100);
  }
  void TearDown() override {
    Vorn::GizmosExtensions::setEnabled(false);
    RenderFixture::TearDown();
  }

  bool marked(int x, int y) const { return pixelAt(x, y) == test::rgba({1.f, 0.f, 1.f, 1.f}); }

  static constexpr engine::Color kBackground{0.1f, 0.1f, 0.25f, 1.f};
  Vorn::TargetPoint* point = nullptr;
  VornCore::TargetRect* rect = nullptr;
};

// Solid markers fill their inside; outlines leave it clear and draw the rim: the box's edge and
// the point's circle facing the camera (here at 45 degrees, off the rings seen edge-on).
TEST_F(GizmoOverlayTest, MarkersAreSolidOrOutlinedAsTheyAsk) {
  struct Row {
    bool overlay, wireframe;
    bool inside, rim;
  };
  const int pointX = 60 - 30, pointY = 80 + 40;
  const int rectX = 60 + 30, rectY = 80 - 40;
  for (const Row& row : {Row{true, false, true, true}, Row{true, true, false, true}, Row{false, false, false, false}}) {
    SCOPED_TRACE(testing::Message() << "overlay " << row.overlay << " wireframe " << row.wireframe);
    Vorn::GizmosExtensions::setEnabled(row.overlay);
    engine::setField(*point, "_showWireframe", row.wireframe);
    engine::setField(*rect, "_showWireframe", row.wireframe);
    runtime.frame(1.f / 60.f);
    EXPECT_EQ(marked(pointX + 10, pointY + 10), row.inside) << "inside the point";
    EXPECT_EQ(marked(pointX + 28, pointY + 28) || marked(pointX + 27, pointY + 27), row.rim) << "the point's rim";
    EXPECT_EQ(marked(rectX + 10, rectY + 10), row.inside) << "inside the box";
    EXPECT_EQ(marked(rectX + 19, rectY + 10) || marked(rectX + 20, rectY + 10), row.rim) << "the box's edge";
  }
}

}  // namespace
