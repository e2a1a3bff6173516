#pragma once

#include "engine/core/Ref.h"
#include "framework/app/BaseSingleton.h"
#include "game/data/LevelSO.h"

class Level;

// Places the chosen level's template at the origin, replacing any earlier level instance.
class LevelGenerator : public Vorn::BaseSingleton<LevelGenerator> {
 public:
  void initialize() {}
  Level* loadLevel(VornCore::LevelSO* levelSO);
  void destroyLevel();
  Level* currentLevel() const { return _generatedLevel.get(); }

 private:
  engine::Ref<VornCore::LevelSO> _levelSO;
  engine::Ref<Level> _generatedLevel;
};
