/*
 * Swaps the level instance in the scene: loading first removes the earlier instance, then has the
 * draw paths generated for the new record, builds its template and hands the record to the Level
 * on the root. The result is held by reference, and a load that fails leaves no current level.
 */
#include "game/level/LevelGenerator.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/services/Log.h"
#include "game/draw/DrawPathService.h"
#include "game/level/Level.h"

Level* LevelGenerator::loadLevel(VornCore::LevelSO* levelSO) {
  _levelSO = levelSO;
  // Runs before the null check, so loading a null record still clears the level in place.
  destroyLevel();
  if (!levelSO) return nullptr;
  engine::Log::info("[LevelGenerator::loadLevel] LevelSO: " + levelSO->name());
  if (VornCore::DrawPathService* paths = VornCore::DrawPathService::instance()) paths->generateModules(levelSO->levelDatas);
  if (!levelSO->levelPrefab) {
    engine::Log::error("[LevelGenerator::loadLevel] " + levelSO->name() + ".levelPrefab is missing");
    return nullptr;
  }
  engine::GameObject* object = engine::instantiate(levelSO->levelPrefab);
  Level* level = object ? object->getComponent<Level>() : nullptr;
  if (!level) {
    engine::Log::error("[LevelGenerator::loadLevel] " + levelSO->name() + ".levelPrefab has no Level on its root");
    if (object) engine::SceneRuntime::current().destroy(object);
    return nullptr;
  }
  _generatedLevel = level;
  object->transform().setPosition({0.f, 0.f, 0.f});
  level->initialize(levelSO);
  return level;
}

void LevelGenerator::destroyLevel() {
  if (Level* level = _generatedLevel.get()) engine::SceneRuntime::current().destroy(&level->gameObject());
  _generatedLevel = nullptr;
}
