#include "game/level/LevelTypes.h"

#include "engine/serial/TypeRegistry.h"
#include "game/level/LevelManager.h"

void registerLevelTypes(engine::TypeRegistry& registry) {
  registry.add<LevelManager>("LevelManager");
}
