/*
 * Lets the draw-path service and the preview modules be found by text name once registerDrawTypes
 * has run on the registry.
 */
#include "game/draw/DrawRegistry.h"

#include "engine/serial/TypeRegistry.h"
#include "game/draw/ArcDrawModule.h"
#include "game/draw/DirectionalDrawModule.h"
#include "game/draw/DoubleDrillDrawModule.h"
#include "game/draw/DrawPathService.h"
#include "game/draw/PogoDrillDrawModule.h"
#include "game/draw/SimpleDrillDrawModule.h"

void registerDrawTypes(engine::TypeRegistry& registry) {
  // The texts must match the names in content files, so changing one cuts off content that uses
  // it. BaseDrawModule has no entry because it is abstract and cannot be created.
  registry.add<VornCore::DrawPathService>("VornCore.DrawPathService");
  registry.add<VornCore::SimpleDrillDrawModule>("VornCore.SimpleDrillDrawModule");
  registry.add<VornCore::DoubleDrillDrawModule>("VornCore.DoubleDrillDrawModule");
  registry.add<VornCore::PogoDrillDrawModule>("VornCore.PogoDrillDrawModule");
  registry.add<VornCore::BombDrawModule>("VornCore.BombDrawModule");
  registry.add<VornCore::GrenadeDrawModule>("VornCore.GrenadeDrawModule");
  registry.add<VornCore::DirectionalDrawModule>("VornCore.DirectionalDrawModule");
}
