#include "game/level/LevelTypes.h"

#include "engine/serial/TypeRegistry.h"
#include "game/level/GameplayController.h"
#include "game/level/LevelManager.h"

void registerLevelTypes(engine::TypeRegistry& registry) {
  registry.add<LevelManager>("LevelManager");
  registry.add<VornCore::Gameplay::Controller>("VornCore.Gameplay.Controller");
}
