/*
 * Renders small terrains on an orthographic camera and reads single pixels back to see that dug
 * holes show the background, solid cells show the material and the debug grid appears just when it
 * should. Each test creates its terrain inside an activation batch, sets it up there and lets the
 * batch close before using it. The two drawing tests then call initialize and run a frame before
 * they read pixels. The last test draws nothing and checks the debug sphere's place and size.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "framework/extensions/GizmosExtensions.h"
#include "game/terrain/AwakeCircleClipper.h"
#include "game/terrain/DestructibleTerrain.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/game/terrain/TerrainFixture.h"

using engine::Color;
using engine::Vector2;

namespace {

const std::filesystem::path kGolden =
    std::filesystem::path(DIGFALL_TEST_DATA_DIR) / "render" / "clipped_terrain_3x3.png";

class DestructibleTerrainRenderTest : public test::RenderFixture {};

// A 3 x 3 terrain centred on an orthographic camera, dug by a circle in its middle block and one
// across the corner of four blocks.
TEST_F(DestructibleTerrainRenderTest, ClippedTerrainShowsGroundAndTunnels) {
  const Color background{0.1f, 0.1f, 0.25f, 1.f};
  const Color ground{0.55f, 0.35f, 0.15f, 1.f};
  engine::Camera* camera = addCamera({0.f, 0.f, -10.f}, true);
  camera->orthographicSize = 2.f;  // 4 units over 160 pixels: 40 pixels a unit
  camera->backgroundColor = background;
  auto material = unlit(ground);

  DestructibleTerrain* terrain = nullptr;
  {
    engine::SceneRuntime::ActivationBatch batch(runtime);
    engine::GameObject* object = runtime.createObject("Terrain");
    // With blocks one unit wide the grid spans -1.5 to 1.5 on both axes, so its middle block is
    // centred on the world origin.
    object->transform().setPosition({-1.5f, -1.5f, 0.f});
    object->addComponent<VornCore::DynamicCameraData>();
    terrain = object->addComponent<DestructibleTerrain>();
    terrain->resolutionX = terrain->resolutionY = 3;
    terrain->simplifyEpsilonPercent = 1.f;
    terrain->material = material.get();
  }
  terrain->initialize();
  for (const auto& block : terrain->blocks()) {
    auto* meshRenderer = block->getComponent<engine::MeshRenderer>();
    ASSERT_TRUE(meshRenderer);
    EXPECT_EQ(meshRenderer->material(), material.get());
    EXPECT_EQ(block->getComponent<engine::MeshFilter>()->mesh, block->Mesh());
  }

  engine::GameObject* dig = runtime.createObject("Dig");
  auto circle = dig->addComponent<AwakeCircleClipper>();
  circle->segmentCount = 24;
  circle->initialize(*terrain);
  // One clipper digs both holes, moved and resized before each clip. The middle block reaches 0.5
  // from the origin, so radius 0.35 stays inside it, while (0.5, -0.5) is a corner shared by four
  // blocks and the dig has to cut all of them.
  for (auto [at, radius] : {std::pair{Vector2{0.f, 0.f}, 0.35f}, std::pair{Vector2{0.5f, -0.5f}, 0.3f}}) {
    dig->transform().setPosition({at.x, at.y, 0.f});
    circle->setRadius(radius);
    circle->clip();
  }
  runtime.frame(1.f / 60.f);

  // Screen centre (60, 80) is world (0, 0); one unit is 40 pixels.
  auto pixelAtWorld = [&](Vector2 w) { return pixelAt(60 + int(w.x * 40.f), 80 + int(w.y * 40.f)); };
  EXPECT_EQ(pixelAtWorld({0.f, 0.f}), test::rgba(background)) << "the hole inside the middle block";
  EXPECT_EQ(pixelAtWorld({0.5f, -0.5f}), test::rgba(background)) << "the hole across four blocks";
  EXPECT_EQ(pixelAtWorld({-1.f, 1.f}), test::rgba(ground));
  // This point is about 0.354 from the first hole's centre, just beyond its radius of 0.35, and
  // maps to pixel (70, 90).
  EXPECT_EQ(pixelAtWorld({0.25f, 0.25f}), test::rgba(ground)) << "between the two holes";
  // Pixel row 80 + 72 = 152 is still inside the 160-pixel picture, and 1.8 lies above the
  // terrain's top edge at 1.5.
  EXPECT_EQ(pixelAtWorld({0.f, 1.8f}), test::rgba(background)) << "above the terrain";
  expectMatchesGolden(kGolden, 200);
}

// The designers' overlay draws the cell grid of a terrain that asks for it while the game runs.
TEST_F(DestructibleTerrainRenderTest, OverlayDrawsTheCellGridOfTerrainsThatAskForIt) {
  const Color background{0.1f, 0.1f, 0.25f, 1.f};
  engine::Camera* camera = addCamera({0.f, 0.f, -10.f}, true);
  camera->orthographicSize = 2.f;
  camera->backgroundColor = background;
  auto material = unlit({0.55f, 0.35f, 0.15f, 1.f});
  DestructibleTerrain* terrain = nullptr;
  {
    engine::SceneRuntime::ActivationBatch batch(runtime);
    engine::GameObject* object = runtime.createObject("Terrain");
    object->transform().setPosition({-1.5f, -1.5f, 0.f});
    object->addComponent<VornCore::DynamicCameraData>();
    terrain = object->addComponent<DestructibleTerrain>();
    terrain->resolutionX = terrain->resolutionY = 3;
    terrain->material = material.get();
  }
  terrain->initialize();
  renderer->addOverlayPass(&Vorn::GizmosExtensions::drawOverlay, 100);
  auto pixelAtWorld = [&](Vector2 w) { return pixelAt(60 + int(w.x * 40.f), 80 + int(w.y * 40.f)); };
  struct Row {
    bool overlay, askForIt, grid;
  };
  // The grid needs both the global switch and the terrain's own request; either one alone leaves
  // the ground's colour on the border.
  for (const Row& row : {Row{true, true, true}, Row{true, false, false}, Row{false, true, false}}) {
    Vorn::GizmosExtensions::setEnabled(row.overlay);
    terrain->setShowBoxInPlaytime(row.askForIt);
    runtime.frame(1.f / 60.f);
    // The border between cells (0, 1) and (1, 1) lies at world x = -0.5, pixel column 40, drawn
    // two pixels wide to its left.
    const auto border = pixelAt(39, 90);
    if (row.grid) {
      EXPECT_TRUE(border == test::rgba({1.f, 0.f, 1.f, 1.f}) || border == test::rgba({1.f, 0.92156863f, 0.015686275f, 1.f}))
          << row.overlay << row.askForIt;
    } else {
      EXPECT_EQ(border, test::rgba({0.55f, 0.35f, 0.15f, 1.f})) << row.overlay << row.askForIt;
    }
    // This pixel is in the same row as the border sample but in the middle column of cell (0, 1),
    // so it shows that the grid is drawn as lines and leaves the cell unfilled.
    EXPECT_EQ(pixelAtWorld({-1.f, 0.25f}), test::rgba({0.55f, 0.35f, 0.15f, 1.f})) << "inside a cell";
  }
  // The switch is static and outlives this test, so it is turned off for the tests that follow.
  Vorn::GizmosExtensions::setEnabled(false);
}

TEST_F(DestructibleTerrainRenderTest, DebugSphereIsATenthOfAUnitUnderTheTerrain) {
  DestructibleTerrain* terrain = nullptr;
  {
    engine::SceneRuntime::ActivationBatch batch(runtime);
    engine::GameObject* object = runtime.createObject("Terrain");
    object->transform().setPosition({2.f, 1.f, 0.f});
    object->addComponent<VornCore::DynamicCameraData>();
    terrain = object->addComponent<DestructibleTerrain>();
  }
  EXPECT_EQ(terrain->TerrainOrigin(), (Vector2{2.f, 1.f}));
  EXPECT_EQ(terrain->GetPositionOffset(), (Vector2{2.f, 1.f}));
  engine::GameObject* sphere = terrain->debugCreateSphere(0.5f, 0.25f, nullptr);
  EXPECT_EQ(sphere->transform().parent(), &terrain->transform());
  // The sphere's coordinates are relative to the terrain: (2, 1) plus (0.5, 0.25).
  EXPECT_EQ(sphere->transform().position(), (engine::Vector3{2.5f, 1.25f, 0.f}));
  const engine::Mesh& mesh = *sphere->getComponent<engine::MeshFilter>()->mesh;
  float reach = 0.f;
  // Vertices are taken to world space first, so a scale on the transform counts too. The farthest
  // lies 0.05 from the centre, which makes the sphere 0.1 across.
  for (const engine::Vector3& v : mesh.vertices) reach = std::max(reach, (sphere->transform().transformPoint(v) - sphere->transform().position()).magnitude());
  EXPECT_NEAR(reach, 0.05f, 1e-6f);
  EXPECT_FALSE(mesh.triangles.empty());
  EXPECT_TRUE(sphere->getComponent<engine::MeshRenderer>());
}

}  // namespace
