/*
 * Registers the level components with the type registry under string names, so that they can be
 * looked up by name.
 */
#include "game/level/LevelTypes.h"

#include "engine/serial/TypeRegistry.h"
#include "game/level/Door.h"
#include "game/level/EnvironmentAndColliders.h"
#include "game/level/GameplayController.h"
#include "game/level/Gate.h"
#include "game/level/GameManager.h"
#include "game/level/GameplayManager.h"
#include "game/level/Level.h"
#include "game/level/LevelGenerator.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelPart.h"
#include "game/level/LevelPartBallsController.h"
#include "game/level/MultiplierGate.h"

// Each string mirrors the type's qualified C++ name with dots in place of the double colons, as in
// VornCore.Gameplay.Controller; types in the global namespace carry no prefix. Stored data that
// refers to a type by name depends on its string, so renaming a class does not by itself call for
// changing it.
void registerLevelTypes(engine::TypeRegistry& registry) {
  registry.add<LevelManager>("LevelManager");
  registry.add<GameManager>("GameManager");
  registry.add<LevelGenerator>("LevelGenerator");
  registry.add<Level>("Level");
  registry.add<VornCore::GameplayManager>("VornCore.GameplayManager");
  registry.add<VornCore::Gameplay::Controller>("VornCore.Gameplay.Controller");
  registry.add<VornCore::LevelPart>("VornCore.LevelPart");
  registry.add<VornCore::Gate>("VornCore.Gate");
  registry.add<VornCore::Door>("VornCore.Door");
  registry.add<VornCore::EnvironmentAndColliders>("VornCore.EnvironmentAndColliders");
  registry.add<VornCore::LevelPartBallsController>("VornCore.LevelPartBallsController");
  registry.add<VornCore::MultiplierGate>("VornCore.MultiplierGate");
}
