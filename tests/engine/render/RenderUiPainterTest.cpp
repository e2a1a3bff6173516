/*
 * Draws a small world and a canvas together and checks that the UI painter puts the interface over
 * the scene. The painter is attached to the renderer as an overlay pass, then the test builds a
 * mesh, a sprite, a partly filled image and a rich text label and runs two frames. A few pixels
 * with known colours are checked first, so a broken fill or lost UVs shows up without studying the
 * picture. The golden comparison then covers the rest.
 */
#include "engine/render/RenderUiPainter.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "RenderFixture.h"
#include "engine/render/SpriteAsset.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;

const std::filesystem::path kGolden = std::filesystem::path(DIGFALL_TEST_DATA_DIR) / "render" / "ui_fixture_scene.png";

class RenderUiPainterTest : public test::RenderFixture {
 protected:
  engine::RectTransform* addRect(const char* name, engine::Transform* parent, engine::Vector2 size,
                                 engine::Vector2 position) {
    // The RectTransform is handed over at creation so that it becomes the object's transform; the
    // cast below relies on that.
    engine::GameObject* o = runtime.createObject(name, parent, std::make_unique<engine::RectTransform>());
    auto* rt = dynamic_cast<engine::RectTransform*>(&o->transform());
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(position);
    return rt;
  }
};

// The world (a mesh, a sprite) under the UI (a filled image over a sprite picture, a text).
TEST_F(RenderUiPainterTest, FixtureSceneMatchesGoldenImage) {
  engine::RenderUiPainter painter;
  engine::addUiOverlayPass(*renderer, painter);
  engine::Camera* camera = addCamera({0.f, 0.f, -10.f}, true);
  // A half height of 8 units over 80 pixels gives 10 pixels per unit, so the 16 pixel sprite at 8
  // pixels per unit is drawn 20 pixels wide.
  camera->orthographicSize = 8.f;
  camera->backgroundColor = {0.1f, 0.1f, 0.25f, 1.f};
  auto red = unlit({0.9f, 0.2f, 0.2f, 1.f});
  addMesh("Quad", {{-2.f, -2.f}, {2.f, -2.f}, {2.f, 2.f}, {-2.f, 2.f}}, {0, 1, 2, 0, 2, 3}, *red)
      ->transform()
      .setPosition({-2.f, 4.f, 0.f});
  std::vector<std::uint8_t> white(16 * 16 * 4, 255);
  engine::GameObject* spriteObject = runtime.createObject("Sprite");
  spriteObject->transform().setPosition({2.5f, 4.f, 0.f});
  auto sprite = spriteObject->addComponent<engine::SpriteRenderer>();
  sprite->sprite.loaded = engine::Texture::fromPixels(16, 16, white);
  sprite->sprite.pixelsPerUnit = 8.f;
  sprite->color = {0.2f, 0.8f, 1.f, 1.f};

  engine::GameObject* canvasObject = runtime.createObject("Canvas", nullptr, std::make_unique<engine::RectTransform>());
  canvasObject->addComponent<engine::Canvas>();
  // Left half light, right half dark: the picture's UVs must reach the image.
  std::vector<std::uint8_t> halves;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      std::uint8_t v = x < 8 ? 250 : 90;
      halves.insert(halves.end(), {v, v, v, 255});
    }
  engine::Sprite picture;
  picture.loaded = engine::Texture::fromPixels(16, 16, halves);
  engine::SpriteAsset asset(picture);
  auto bar = addRect("Bar", &canvasObject->transform(), {80.f, 16.f}, {0.f, -30.f})
                  ->gameObject()
                  .addComponent<engine::Image>();
  // The image keeps a plain pointer, so asset must outlive the frames drawn below.
  bar->sprite = &asset;
  bar->type = engine::Image::Type::Filled;
  bar->fillMethod = engine::Image::FillMethod::Horizontal;
  bar->fillAmount = 0.75f;
  bar->color = {0.4f, 1.f, 0.5f, 1.f};
  auto label = addRect("Label", &canvasObject->transform(), {100.f, 30.f}, {0.f, -60.f})
                    ->gameObject()
                    .addComponent<engine::Text>();
  label->setText("<b>Dig</b> 42%");
  label->fontSize = 18;
  label->alignment = engine::TextAnchor::MiddleCenter;
  label->color = {1.f, 0.9f, 0.3f, 1.f};

  runtime.frame(1.f / 60.f);
  runtime.frame(1.f / 60.f);
  // The fill ends three quarters along: its light half, its dark half, then the background.
  EXPECT_GT(pixelAt(30, 50)[1], 230);
  // The bar spans x 20 to 100 and its fill ends at 80, with the picture's halves meeting at 60. At
  // 75 red is 90 * 0.4 = 36; the light half would give 100, so the limit of 60 tells them apart.
  EXPECT_LT(pixelAt(75, 50)[0], 60);
  EXPECT_EQ(pixelAt(95, 50), test::rgba(camera->backgroundColor));

  // At most 19200 / 100 = 192 pixels may be off.
  expectMatchesGolden(kGolden, 100);
}

}  // namespace
