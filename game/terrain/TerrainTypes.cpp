/*
 * Binds component classes to text names in the registry it is given. A class in the VornCore
 * namespace carries that prefix and a dot, while one outside it goes by its bare name.
 */
#include "game/terrain/TerrainTypes.h"

#include "engine/serial/TypeRegistry.h"
#include "game/camera/DynamicCameraData.h"
#include "game/terrain/AwakeCircleClipper.h"
#include "game/terrain/AwakeEllipseClipper.h"
#include "game/terrain/AwakeRectClipper.h"
#include "game/terrain/BaseClipper.h"
#include "game/terrain/Border.h"
#include "game/terrain/DestructibleBlock.h"
#include "game/terrain/DestructibleTerrain.h"
#include "game/terrain/LevelAreaClipper.h"
#include "game/terrain/MeshClipper.h"
#include "game/terrain/OutlineVertexHelper.h"
#include "game/terrain/RuntimeCircleClipper.h"

void registerTerrainTypes(engine::TypeRegistry& registry) {
  // The string is independent of the C++ identifier: renaming a class must leave it alone, or
  // content that uses the old name no longer matches.
  registry.add<DestructibleTerrain>("DestructibleTerrain");
  registry.add<DestructibleBlock>("DestructibleBlock");
  registry.add<VornCore::BaseClipper>("VornCore.BaseClipper");
  registry.add<VornCore::AwakeRectClipper>("VornCore.AwakeRectClipper");
  registry.add<VornCore::AwakeEllipseClipper>("VornCore.AwakeEllipseClipper");
  registry.add<VornCore::MeshClipper>("VornCore.MeshClipper");
  // A derived shape needs its own entry besides its base's, since each name maps to one concrete
  // type.
  registry.add<VornCore::DrillClipper>("VornCore.DrillClipper");
  registry.add<AwakeCircleClipper>("AwakeCircleClipper");
  registry.add<RuntimeCircleClipper>("RuntimeCircleClipper");
  registry.add<VornCore::LevelAreaClipper>("VornCore.LevelAreaClipper");
  registry.add<VornCore::Border>("VornCore.Border");
  registry.add<VornCore::OutlineVertexHelper>("VornCore.OutlineVertexHelper");
  registry.add<VornCore::OutlineVertexHelper2>("VornCore.OutlineVertexHelper2");
  // Declared in OutlineVertexHelper.h, so that include must stay for this entry too.
  registry.add<DigRender>("DigRender");
}
