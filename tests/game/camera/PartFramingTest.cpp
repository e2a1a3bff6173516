// The game camera frames the whole level part, its tool platform included, at every window shape:
// phones of 9:16 and 9:19.5, a 3:4 tablet and a landscape desktop window (the last two show the
// game in a centred 9:16 column, which is what the game frames there).

#include "game/camera/PartFraming.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "game/app/GameApp.h"
#include "game/items/ItemPlatform.h"
#include "game/level/Level.h"
#include "game/level/LevelPart.h"
#include "support/HeadlessGame.h"
#include "support/SavedProgress.h"
#include "support/TempFolder.h"

namespace {

using engine::ScreenSize;
using engine::Vector2;

constexpr float kDegreesToRadians = 0.017453292f;

struct Shape {
  const char* name;
  ScreenSize size;
};

const Shape kShapes[] = {
    {"9:16", {540, 960}}, {"9:19.5", {1080, 2340}}, {"3:4", {768, 1024}}, {"landscape", {1280, 720}}};

// Where a ground point lands on the screen, in pixels from the top left, for a camera `distance`
// in front of the ground looking at the origin with the given vertical field of view.
Vector2 onScreen(Vector2 ground, float distance, float fov, ScreenSize screen) {
  const float pixelsPerUnit = screen.height / (2.f * distance * std::tan(fov * kDegreesToRadians / 2.f));
  return {screen.width / 2.f + ground.x * pixelsPerUnit, screen.height / 2.f - ground.y * pixelsPerUnit};
}

TEST(PartFraming, TheFramedAreaFitsBelowTheHudAndTouchesAtLeastOneEdge) {
  const Vector2 min{-5.3f, -10.1f}, max{5.3f, 8.5f};
  const float distance = 17.f;
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    const float inset = 0.09f * shape.size.height;
    const float fov = VornCore::PartFraming::fieldOfViewFor(min, max, distance, shape.size, inset);
    const Vector2 topLeft = onScreen({min.x, max.y}, distance, fov, shape.size);
    const Vector2 bottomRight = onScreen({max.x, min.y}, distance, fov, shape.size);
    const float slack = 0.5f;
    EXPECT_GE(topLeft.x, -slack);
    EXPECT_LE(bottomRight.x, shape.size.width + slack);
    EXPECT_GE(topLeft.y, inset - slack) << "the part's top stays below the HUD";
    EXPECT_LE(bottomRight.y, shape.size.height + slack);
    const float closest = std::min({topLeft.x, shape.size.width - bottomRight.x, topLeft.y - inset,
                                    shape.size.height - bottomRight.y});
    EXPECT_LT(closest, 1.f) << "the area fills the screen along its tightest side";
  }
}

// The opaque share of a sprite's picture: how much of its screen rectangle it covers when nothing
// hides it.
float opaqueShare(const engine::Texture& texture) {
  int opaque = 0;
  auto px = texture.pixels();
  for (std::size_t i = 3; i < px.size(); i += 4) opaque += px[i] >= 128;
  return float(opaque) / float(texture.width() * texture.height());
}

struct PixelBox {
  int left, top, right, bottom;  // right and bottom exclusive
};

PixelBox boundsOnScreen(const engine::SpriteRenderer& sprite, const engine::Camera& camera, ScreenSize screen) {
  const Vector2 size = sprite.sprite.worldSize();
  const Vector2 pivot = sprite.sprite.pivot;
  const engine::Transform& t = sprite.transform();
  float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
  for (float fx : {0.f, 1.f}) {
    for (float fy : {0.f, 1.f}) {
      engine::Vector3 corner = t.transformPoint({(fx - pivot.x) * size.x, (fy - pivot.y) * size.y, 0.f});
      engine::Vector3 v = camera.worldToViewportPoint(corner);
      const float x = v.x * screen.width, y = (1.f - v.y) * screen.height;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  return {int(std::floor(left)), int(std::floor(top)), int(std::ceil(right)), int(std::ceil(bottom))};
}

int differingPixels(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, ScreenSize screen,
                    PixelBox box) {
  int count = 0;
  for (int y = std::max(0, box.top); y < std::min(screen.height, box.bottom); ++y) {
    for (int x = std::max(0, box.left); x < std::min(screen.width, box.right); ++x) {
      const std::size_t i = (std::size_t(y) * std::size_t(screen.width) + std::size_t(x)) * 4;
      count += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
    }
  }
  return count;
}

// Level 19 opens with three tools: one up, two on the shelf beside it, above the next part.
TEST(PartFraming, EveryToolOnThePlatformIsWhollyOnScreenAndNotUnderTheGround) {
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    test::TempFolder data;
    ASSERT_TRUE(test::writeProgress(data, 19, 2));
    digfall::AppOptions options = test::HeadlessGame::options("Start", {}, data);
    options.width = shape.size.width;
    options.height = shape.size.height;
    digfall::GameApp app(options);
    ASSERT_TRUE(app.start());
    for (int i = 0; i < 150; ++i) app.step();
    engine::Button* play = nullptr;
    for (engine::Button* button : app.runtime().findObjectsOfType<engine::Button>())
      if (button->gameObject().name() == "PlayButton") play = button;
    ASSERT_TRUE(play) << "the main menu is up";
    play->onClick().emit();
    for (int i = 0; i < 300; ++i) app.step();  // the level loads, its tools settle on the platform
    engine::Renderer* renderer = app.renderer();
    if (!renderer) GTEST_SKIP() << "SDL's software renderer cannot be created here";

    auto* level = app.runtime().findObjectOfType<Level>();
    ASSERT_TRUE(level && level->levelPart());
    auto* platform = level->levelPart()->gameObject().template getComponentInChildren<VornCore::ItemPlatform>();
    ASSERT_TRUE(platform);
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_TRUE(camera);
    const ScreenSize screen = renderer->size();
    const std::vector<std::uint8_t> frame = renderer->renderCamera(*camera, screen);
    ASSERT_EQ(frame.size(), std::size_t(screen.width) * std::size_t(screen.height) * 4);

    int tools = 0;
    for (engine::SpriteRenderer* sprite : platform->gameObject().template getComponentsInChildren<engine::SpriteRenderer>()) {
      const engine::Texture* texture = sprite->sprite.resolve(renderer->textures());
      if (!texture || sprite->transform().lossyScale().x < 0.01f) continue;  // a tool still in the chest
      const std::string& picture = sprite->sprite.texture;
      SCOPED_TRACE(sprite->gameObject().name() + " " + picture);
      const PixelBox box = boundsOnScreen(*sprite, *camera, screen);
      EXPECT_GE(box.left, -1);
      EXPECT_GE(box.top, -1);
      EXPECT_LE(box.right, screen.width + 1);
      EXPECT_LE(box.bottom, screen.height + 1);
      if (picture.find("platform_stand") != std::string::npos) continue;  // the tools stand over it
      // Hidden, the picture leaves its pixels to what lies behind: if the ground covered it, nothing
      // would change.
      sprite->setEnabled(false);
      const std::vector<std::uint8_t> without = renderer->renderCamera(*camera, screen);
      sprite->setEnabled(true);
      const float area = float(box.right - box.left) * float(box.bottom - box.top);
      const float expected = area * opaqueShare(*texture);
      EXPECT_GE(differingPixels(frame, without, screen, box), 0.7f * expected)
          << "box " << box.left << "," << box.top << " - " << box.right << "," << box.bottom;
      tools += picture.find("tool_") != std::string::npos || picture.find("icon_") != std::string::npos;
    }
    EXPECT_EQ(tools, 3) << "the tool that is up and the two on the shelf";
  }
}

}  // namespace
