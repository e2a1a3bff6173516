/*
 * Gives UI tests a world with a ready canvas and a short way to add rectangles to it. The base
 * classes are built first, so runtime exists when the constructor sets the screen size and then
 * creates the canvas object, its scaler and its canvas. Tests pass a parent transform to addRect
 * and get back the child's RectTransform.
 */
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

namespace test {

// The test world with one overlay canvas on a 1080 x 1920 screen (scale 1: canvas units are pixels).
class UiFixture : public ::testing::Test, public TestWorld {
 protected:
  UiFixture() {
    engine::Screen::setSize({1080, 1920});
    canvasObject = runtime.createObject("Canvas", nullptr, std::make_unique<engine::RectTransform>());
    canvasObject->addComponent<engine::CanvasScaler>();
    canvas = canvasObject->addComponent<engine::Canvas>();
  }
  // The screen size is static and outlives the fixture, so a test that changed it must not affect
  // the next one.
  ~UiFixture() override { engine::Screen::setSize({1080, 1920}); }

  // A child rectangle with the given anchors, size and position.
  engine::RectTransform* addRect(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                 engine::Vector2 position = {}, engine::Vector2 anchor = {0.5f, 0.5f}) {
    auto* rt = rect(runtime.createObject(name, parent, std::make_unique<engine::RectTransform>()));
    // Both anchors share one point, so the size delta set next is the full size of the rectangle.
    rt->setAnchors(anchor, anchor);
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(position);
    return rt;
  }
  // Gives null when the object has a plain Transform; addRect can use the result directly because
  // it creates the object with a RectTransform.
  static engine::RectTransform* rect(engine::GameObject* o) { return dynamic_cast<engine::RectTransform*>(&o->transform()); }
  engine::RectTransform* canvasRect() const { return rect(canvasObject); }

  engine::GameObject* canvasObject = nullptr;
  engine::Canvas* canvas = nullptr;
};

}  // namespace test
