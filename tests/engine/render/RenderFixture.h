#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRuntime.h"

namespace test {

// A runtime with a small headless renderer; Screen follows its size for the test's length.
class RenderFixture : public ::testing::Test {
 protected:
  static constexpr engine::ScreenSize kSize{120, 160};

  void SetUp() override {
    _savedScreen = engine::Screen::size();
    engine::Screen::setSize(kSize);
    renderer = engine::Renderer::createHeadless(kSize);
    if (!renderer) GTEST_SKIP() << "SDL's software renderer cannot be created here";
    runtime.addSystem(renderer.get());
  }
  void TearDown() override {
    if (renderer) runtime.removeSystem(renderer.get());
    engine::Screen::setSize(_savedScreen);
  }

  engine::Camera* addCamera(engine::Vector3 position, bool orthographic, std::string tag = "MainCamera") {
    engine::GameObject* object = runtime.createObject("Camera");
    object->setTag(std::move(tag));
    object->transform().setPosition(position);
    auto camera = object->addComponent<engine::Camera>();
    camera->orthographic = orthographic;
    return camera;
  }

  std::shared_ptr<engine::Material> unlit(engine::Color color) {
    auto material = std::make_shared<engine::Material>();
    material->color = color;
    material->lit = false;
    return material;
  }

  // A flat mesh object facing the camera (normals toward -z), corners given in local space.
  engine::GameObject* addMesh(const std::string& name, std::vector<engine::Vector3> corners,
                              std::vector<std::uint32_t> triangles, engine::Material& material) {
    engine::GameObject* object = runtime.createObject(name);
    engine::Mesh& mesh = object->addComponent<engine::MeshFilter>()->ensureMesh();
    mesh.normals.assign(corners.size(), engine::Vector3::back());
    mesh.vertices = std::move(corners);
    mesh.triangles = std::move(triangles);
    mesh.markChanged();
    object->addComponent<engine::MeshRenderer>()->setMaterial(&material);
    return object;
  }

  // A square two units wide at the origin, under an orthographic main camera ten units back that
  // clears to background (one unit is a tenth of the view's height).
  engine::Camera* addSquareScene(engine::Material& material, engine::Color background) {
    engine::Camera* camera = addCamera({0.f, 0.f, -10.f}, true);
    camera->backgroundColor = background;
    addMesh("Square", {{-1.f, -1.f, 0.f}, {1.f, -1.f, 0.f}, {1.f, 1.f, 0.f}, {-1.f, 1.f, 0.f}}, {0, 1, 2, 0, 2, 3},
            material);
    return camera;
  }

  // Pixel (x, y) of the last frame, y counted from the bottom like screen points.
  std::array<int, 4> pixelAt(int x, int y) const {
    std::vector<std::uint8_t> pixels = renderer->readPixels();
    std::size_t at = (std::size_t(kSize.height - 1 - y) * kSize.width + std::size_t(x)) * 4;
    return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
  }

  // Compares the last frame with a golden PNG, tolerant of small rasterizer and font differences:
  // a few channel steps on any pixel, larger ones only on at most 1 in offShare pixels (edges).
  // DIGFALL_UPDATE_GOLDEN=1 writes the golden image instead and skips.
  void expectMatchesGolden(const std::filesystem::path& golden, int offShare) {
    std::vector<std::uint8_t> pixels = renderer->readPixels();
    ASSERT_EQ(pixels.size(), std::size_t(kSize.width * kSize.height * 4));
    if (std::getenv("DIGFALL_UPDATE_GOLDEN")) {
      ASSERT_TRUE(renderer->saveScreenshot(golden));
      GTEST_SKIP() << "golden image written to " << golden;
    }
    auto expected = engine::Texture::loadPng(golden);
    ASSERT_TRUE(expected) << "missing " << golden;
    ASSERT_EQ(expected->width(), kSize.width);
    ASSERT_EQ(expected->height(), kSize.height);
    int offPixels = 0;
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
      int worst = 0;
      for (std::size_t c = 0; c < 4; ++c)
        worst = std::max(worst, std::abs(int(pixels[i + c]) - int(expected->pixels()[i + c])));
      if (worst > 6) ++offPixels;
    }
    EXPECT_LE(offPixels, kSize.width * kSize.height / offShare) << "pixels differing from the golden image";
  }

  engine::SceneRuntime runtime;
  std::unique_ptr<engine::Renderer> renderer;

 private:
  engine::ScreenSize _savedScreen;
};

inline std::array<int, 4> rgba(engine::Color c) {
  auto to = [](float v) { return int(v * 255.f + 0.5f); };
  return {to(c.r), to(c.g), to(c.b), to(c.a)};
}

}  // namespace test
