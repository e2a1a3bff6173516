/*
 * Binds each obstacle class to the string that content refers to it by. The strings must stay
 * stable even if a class is renamed; SawObstacle has no prefix because it lives in the global
 * namespace.
 */
#include "game/obstacles/ObstacleTypes.h"

#include "engine/serial/TypeRegistry.h"
#include "game/obstacles/Obstacle.h"
#include "game/obstacles/Ramp.h"
#include "game/obstacles/RotateItem.h"
#include "game/obstacles/SawObstacle.h"
#include "game/obstacles/SpikeObstacle.h"

void registerObstacleTypes(engine::TypeRegistry& registry) {
  registry.add<VornCore::Obstacle>("VornCore.Obstacle");
  registry.add<SawObstacle>("SawObstacle");
  registry.add<VornCore::SpikeObstacle>("VornCore.SpikeObstacle");
  registry.add<VornCore::RotateItem>("VornCore.RotateItem");
  registry.add<VornCore::Ramp>("VornCore.Ramp");
}
