#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/app/BaseSingleton.h"
#include "game/data/ConfigSO.h"
#include "game/data/DataSO.h"
#include "game/data/Database.h"
#include "game/data/LevelSO.h"
#include "game/level/ILevelSource.h"

// Turns the saved progress into the level to play: the tutorial levels first, then the numbered
// levels in order, then entries of a shuffled copy of the numbered levels past the first
// `skipLevelCount`. Rebuilt with every load of the game scene.
class LevelManager : public Vorn::BaseSingleton<LevelManager>, public VornCore::ILevelSource {
 public:
  void initialize();

  // The level the saved progress selects; empty when none does. Stores the index it used.
  VornCore::LevelSO* currentLevel();
  // The same choice, without storing the index.
  const VornCore::LevelSO* currentLevel() const override;
  // Advances the saved progress by one level, requests a save and returns the new selection.
  VornCore::LevelSO* nextLevel();
  VornCore::LevelSO* previousLevel();

  int level() const;
  bool isTutorialLevel() const;
  std::string levelTitle() const;
  // The words every menu names a level by: "TUTORIAL" for a tutorial level, else "LEVEL n".
  static std::string levelTitle(int level, bool tutorial);
  int getLevelIndex();
  void uncheckVideoTutorialIfAllLevelsCompleted();

  int levelIndex() const { return _levelIndex; }
  const std::vector<engine::Ref<VornCore::LevelSO>>& levels() const { return _levels; }
  const std::vector<engine::Ref<VornCore::LevelSO>>& tutorialLevels() const { return _tutorialLevels; }
  const std::vector<engine::Ref<VornCore::LevelSO>>& suffeledLevels() const { return _suffeledLevels; }

  void serialize(engine::Archive& ar) override;

 private:
  int tutorialIndex() const;
  // The selected level and the index into its list (numbered or shuffled tail); null when none.
  VornCore::LevelSO* choose(int& index) const;
  void requestSave();

  engine::Ref<VornCore::ConfigSO> _configSO;
  std::vector<engine::Ref<VornCore::LevelSO>> _levels;
  std::vector<engine::Ref<VornCore::LevelSO>> _tutorialLevels;
  engine::Ref<DataSO> _dataSO;
  engine::Ref<Database> _database;
  int _levelIndex = 0;
  std::vector<engine::Ref<VornCore::LevelSO>> _suffeledLevels;
};
