#pragma once

#include "engine/physics2d/Physics2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRuntime.h"
#include "game/camera/DynamicCameraData.h"
#include "game/terrain/DestructibleTerrain.h"

namespace terraintest {

// A terrain at the origin, built inside a batch so designer values are set before creation.
inline DestructibleTerrain* makeTerrain(engine::SceneRuntime& runtime, float blockSize, int resolution = 10,
                                        float epsilonPercent = 0.f) {
  DestructibleTerrain* terrain = nullptr;
  {
    engine::SceneRuntime::ActivationBatch batch(runtime);
    engine::GameObject* object = runtime.createObject("Terrain");
    object->addComponent<VornCore::DynamicCameraData>();
    terrain = object->addComponent<DestructibleTerrain>();
    terrain->blockSize = blockSize;
    terrain->resolutionX = terrain->resolutionY = resolution;
    terrain->simplifyEpsilonPercent = epsilonPercent;
  }
  terrain->initialize();
  return terrain;
}

// The solid area of one cell, in scaled terrain units squared.
inline double solidArea(const DestructibleBlock& block) {
  double total = 0.0;
  for (const IntPolygon& p : block.Polygons()) {
    double a = 0.0;
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
      a += double(p[j].X) * double(p[i].Y) - double(p[i].X) * double(p[j].Y);
    total += a < 0.0 ? -a * 0.5 : a * 0.5;
  }
  return total;
}

struct TerrainTest : ::testing::Test {
  engine::SceneRuntime runtime;
  engine::Physics2D physics{runtime};
};

}  // namespace terraintest
