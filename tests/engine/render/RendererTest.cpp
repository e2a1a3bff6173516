/*
 * Runs whole scenes through the headless renderer and judges them by the pixels read back. Each
 * test fills the runtime with cameras and meshes, advances a frame and samples points whose
 * colours follow from the geometry. Between them they cover depth order, camera stacking and layer
 * culling, overlay passes, screenshots and drawing on demand. A headless frame is drawn when
 * requestFrame precedes it or when its pixels are read, so tests that count overlay calls must ask
 * for their frames.
 */
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "RenderFixture.h"
#include "support/TempFolder.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace {

using engine::Color;
using engine::Vector3;

const std::filesystem::path kGolden = std::filesystem::path(DIGFALL_TEST_DATA_DIR) / "render" / "fixture_scene.png";

class RendererTest : public test::RenderFixture {};

// The fixture: a lit mesh quad, a flipped checker sprite, and a filled rect, a texture and a
// radial fill drawn through the overlay's render context.
TEST_F(RendererTest, FixtureSceneMatchesGoldenImage) {
  engine::Camera* camera = addCamera({0.f, 0.f, -10.f}, true);
  // Half height 8 over 80 pixels makes one unit 10 pixels: the quad is 40 pixels wide, and so is
  // the 32 pixel sprite at 8 pixels per unit.
  camera->orthographicSize = 8.f;
  camera->backgroundColor = {0.1f, 0.1f, 0.25f, 1.f};

  auto red = std::make_shared<engine::Material>();
  red->color = {0.9f, 0.2f, 0.2f, 1.f};
  addMesh("Quad", {{-2.f, -2.f}, {2.f, -2.f}, {2.f, 2.f}, {-2.f, 2.f}}, {0, 1, 2, 0, 2, 3}, *red)
      ->transform()
      .setPosition({-2.f, 3.f, 0.f});

  // 4 x 4 cells of 8 pixels; the top row of cells is bluish. (SDL's software renderer samples
  // far-magnified tiny textures poorly, so the cells are texture pixels, not single texels.)
  std::vector<std::uint8_t> checker;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // Cells alternate by the parity of column plus row: pixel (8, 0) is in column 1, row 0, so
      // it is dark, and (8, 8) is light again.
      bool light = (x / 8 + y / 8) % 2 == 0;
      std::uint8_t v = light ? 240 : 40;
      checker.insert(checker.end(), {v, v, std::uint8_t(y < 8 ? 255 : v), 255});
    }
  engine::GameObject* spriteObject = runtime.createObject("Sprite");
  spriteObject->transform().setPosition({2.f, -3.f, 0.f});
  auto sprite = spriteObject->addComponent<engine::SpriteRenderer>();
  sprite->sprite.loaded = engine::Texture::fromPixels(32, 32, checker);
  sprite->sprite.pixelsPerUnit = 8.f;
  // The flip moves the bluish row to the bottom, so a lost flip shows in the image.
  sprite->flipY = true;
  sprite->color = {1.f, 1.f, 0.8f, 1.f};

  std::vector<std::uint8_t> bar(8 * 2 * 4, 255);
  auto label = engine::Texture::fromPixels(8, 2, bar);
  // The pass holds label by reference and runs while a frame is drawn, so label must stay alive
  // until the last pixels are read.
  renderer->addOverlayPass([&](engine::RenderContext& context) {
    context.fillRect({10.f, 10.f, 40.f, 20.f}, {0.2f, 0.9f, 0.3f, 0.8f});
    context.drawTexture(*label, {10.f, 140.f, 40.f, 10.f}, {1.f, 0.6f, 0.f, 1.f});
    context.drawRadialFill(nullptr, {80.f, 120.f, 30.f, 30.f}, {}, Color::white(), {}, 0.625f);
  });

  runtime.frame(1.f / 60.f);
  // Allows 19200 / 200 = 96 pixels to be off.
  expectMatchesGolden(kGolden, 200);
}

TEST_F(RendererTest, NearerTriangleCoversFartherWhateverTheSubmitOrder) {
  auto nearMaterial = unlit(Color::blue());
  auto farMaterial = unlit(Color::red());
  const std::vector<Vector3> triangle{{-3.f, -3.f}, {3.f, -3.f}, {0.f, 3.f}};
  addCamera({0.f, 0.f, -10.f}, false);
  // Both orders are tried because with one alone, plain painting in submit order could pass by
  // luck.
  for (bool nearFirst : {true, false}) {
    SCOPED_TRACE(nearFirst ? "near submitted first" : "far submitted first");
    auto addAt = [&](float z, engine::Material& material) {
      engine::GameObject* object = addMesh("Triangle", triangle, {0, 1, 2}, material);
      // The camera stands at z = -10, so z = 0 is 10 units away and z = 5 is 15; both triangles
      // cover the centre pixel.
      object->transform().setPosition({0.f, 0.f, z});
      return object;
    };
    std::vector<engine::GameObject*> added;
    if (nearFirst) {
      added = {addAt(0.f, *nearMaterial), addAt(5.f, *farMaterial)};
    } else {
      added = {addAt(5.f, *farMaterial), addAt(0.f, *nearMaterial)};
    }
    runtime.frame(1.f / 60.f);
    EXPECT_EQ(pixelAt(kSize.width / 2, kSize.height / 2), test::rgba(Color::blue()));
    // Clears the pair away so that the next round sees just its own two triangles.
    for (engine::GameObject* object : added) runtime.destroyImmediate(object);
  }
}

TEST_F(RendererTest, WallsOfOneMeshDrawBehindItsFrontFace) {
  // A box seen head on: the front face (z = -1) and, listed after it in the same mesh, a slanted
  // wall reaching back to z = 1. The wall faces up, so the light along +z leaves it black.
  auto material = std::make_shared<engine::Material>();
  // The index list puts the front face (vertices 3 to 5) first and the wall (0 to 2) second. Drawn
  // in that order without regard to depth, the black wall would end up on top at the centre.
  engine::GameObject* box = addMesh("Box",
                                    {{-1.f, -1.f, 1.f}, {1.f, -1.f, 1.f}, {0.f, 1.f, -1.f},
                                     {-2.f, -2.f, -1.f}, {2.f, -2.f, -1.f}, {0.f, 2.f, -1.f}},
                                    {3, 4, 5, 0, 1, 2}, *material);
  engine::Mesh& mesh = *box->getComponent<engine::MeshFilter>()->mesh;
  // addMesh gave every vertex a normal toward the camera; the wall's three are turned up here so
  // that the two faces are lit differently.
  mesh.normals = {Vector3::up(), Vector3::up(), Vector3::up(), Vector3::back(), Vector3::back(), Vector3::back()};
  renderer->defaultLight().direction = Vector3::forward();
  // Without this the ambient light would brighten the wall, and the black and white contrast the
  // test rests on would be weaker.
  renderer->defaultLight().ambient = Color::black();
  addCamera({0.f, 0.f, -10.f}, false);
  runtime.frame(1.f / 60.f);
  EXPECT_EQ(pixelAt(kSize.width / 2, kSize.height / 2), test::rgba(Color::white()));
}

TEST_F(RendererTest, OverlayCameraStacksWithoutClearingAndCullsByLayer) {
  engine::Camera* main = addCamera({0.f, 0.f, -10.f}, true);
  main->backgroundColor = Color::black();
  // The two masks are complements: layer 5 goes to the overlay camera and the other layers to the
  // main one.
  main->cullingMask = ~(1 << 5);
  engine::Camera* overlay = addCamera({0.f, 0.f, -10.f}, true, "Untagged");
  overlay->overlay = true;
  overlay->depth = 1;
  // Green must never appear. If the overlay camera cleared, the corner checked at the end would be
  // green instead of the main camera's black.
  overlay->backgroundColor = Color::green();
  overlay->cullingMask = 1 << 5;

  auto red = unlit(Color::red());
  auto blue = unlit(Color::blue());
  const std::vector<Vector3> square{{-1.f, -1.f}, {1.f, -1.f}, {1.f, 1.f}, {-1.f, 1.f}};
  addMesh("World", square, {0, 1, 2, 0, 2, 3}, *red)->transform().setPosition({-2.f, 0.f, 0.f});
  engine::GameObject* hud = addMesh("Hud", square, {0, 1, 2, 0, 2, 3}, *blue);
  hud->transform().setPosition({2.f, 0.f, 0.f});
  hud->setLayer(5);
  // Both cameras see this one: the main camera's copy sits under the overlay's.
  addMesh("Both", square, {0, 1, 2, 0, 2, 3}, *red)->transform().setPosition({0.f, 3.f, 0.f});

  runtime.frame(1.f / 60.f);
  // 5 units of half height over 80 pixels: one unit is 16 pixels.
  EXPECT_EQ(pixelAt(60 - 32, 80), test::rgba(Color::red()));
  EXPECT_EQ(pixelAt(60 + 32, 80), test::rgba(Color::blue()));
  EXPECT_EQ(pixelAt(60, 80 + 48), test::rgba(Color::red()));
  EXPECT_EQ(pixelAt(2, 2), test::rgba(Color::black()));
}

TEST_F(RendererTest, ScreenshotWritesTheLastFrameAsPng) {
  addCamera({0.f, 0.f, -10.f}, true)->backgroundColor = {0.f, 0.5f, 1.f, 1.f};
  test::TempFolder folder;
  runtime.frame(1.f / 60.f);
  ASSERT_TRUE(renderer->saveScreenshot(folder / "shot.png"));
  auto shot = engine::Texture::loadPng(folder / "shot.png");
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width(), kSize.width);
  EXPECT_EQ(shot->height(), kSize.height);
  // Byte 2 is the blue of the first pixel. Blue is 1.0 and must be exactly 255, while green at 0.5
  // would depend on rounding.
  EXPECT_EQ(int(shot->pixels()[2]), 255);
  // The folder "missing" does not exist, and the failure must come back as false, not as an
  // exception.
  EXPECT_FALSE(renderer->saveScreenshot(folder / "missing" / "shot.png"));
}

// Passes run by ascending order number, and those with equal numbers in the order they were added.
// The pass logging 1 is added second but has the default order, so it runs before the two at 10.
// After its removal the second frame adds just 2 and 3.
TEST_F(RendererTest, OverlayPassesRunInOrderAndCanBeRemoved) {
  std::vector<int> calls;
  renderer->addOverlayPass([&](engine::RenderContext&) { calls.push_back(2); }, 10);
  int first = renderer->addOverlayPass([&](engine::RenderContext&) { calls.push_back(1); });
  renderer->addOverlayPass([&](engine::RenderContext& context) {
    calls.push_back(3);
    EXPECT_EQ(context.width(), kSize.width);
    EXPECT_EQ(context.height(), kSize.height);
  }, 10);
  renderer->requestFrame();
  runtime.frame(1.f / 60.f);
  renderer->removeOverlayPass(first);
  renderer->requestFrame();
  runtime.frame(1.f / 60.f);
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 3, 2, 3}));
}

TEST_F(RendererTest, HeadlessFramesAreDrawnOnlyWhenAskedFor) {
  engine::Camera* camera = addCamera({0.f, 0.f, -10.f}, true);
  camera->backgroundColor = {0.f, 0.5f, 1.f, 1.f};
  int passes = 0;
  renderer->addOverlayPass([&](engine::RenderContext&) { ++passes; });
  // These frames advance the runtime but draw nothing, because no request was made and no pixels
  // are read.
  for (int i = 0; i < 3; ++i) runtime.frame(1.f / 60.f);
  EXPECT_EQ(passes, 0) << "nobody asked for these frames";
  // Reading the frame draws the scene as it stands, once.
  camera->backgroundColor = {1.f, 0.f, 0.f, 1.f};
  EXPECT_EQ(pixelAt(5, 5), test::rgba({1.f, 0.f, 0.f, 1.f}));
  // The second read finds the frame already drawn, so the pass count stays at 1.
  EXPECT_EQ(pixelAt(6, 6), test::rgba({1.f, 0.f, 0.f, 1.f}));
  EXPECT_EQ(passes, 1);
  renderer->requestFrame();
  runtime.frame(1.f / 60.f);
  // The request was used up by the frame before, so this one draws nothing.
  runtime.frame(1.f / 60.f);
  EXPECT_EQ(passes, 2) << "a request draws the next frame only";
}

}  // namespace
