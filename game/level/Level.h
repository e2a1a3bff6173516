#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "framework/events/Event.h"
#include "framework/events/EventPayloads.h"
#include "game/data/LevelPartData.h"
#include "game/data/LevelSO.h"

namespace VornCore {
class LevelPart;
}

// The root of a level template: stacks one level part per record downward, activates the first,
// pre-activates the second and carries out the part changes the gameplay flow asks for.
class Level : public engine::Component {
 public:
  void initialize(VornCore::LevelSO* levelSO);
  void activateNextPart();
  void preActivateNextLevelPartIfAvailable(int activeLevelPartIndex);
  void preTransitionPreparations();
  void onTransitionPreparations();
  void onTransitionComplete();
  void destroyItemsOfPrevPart();
  void showVideoTutorialIfAvailable(VornCore::LevelSO* levelSO);
  // Asks the gameplay flow to move on by one part.
  void ActivateNextLevel();

  bool isLevelCompleted() const { return _levelIndex >= int(_levelParts.size()) - 1; }
  VornCore::LevelPart* levelPart() const { return _activeLevelPart.get(); }
  const std::vector<engine::Ref<VornCore::LevelPart>>& levelParts() const { return _levelParts; }
  int levelIndex() const { return _levelIndex; }
  VornCore::LevelSO* levelSO() const { return _levelSO.get(); }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void onGamePause(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&);
  void onGameResume(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&);

  std::vector<VornCore::LevelPartData> _levelDatas;
  std::vector<engine::Ref<VornCore::LevelPart>> _levelParts;
  engine::Ref<VornCore::LevelPart> _activeLevelPart;
  engine::Ref<VornCore::LevelPart> _previousLevelPart;
  engine::Ref<VornCore::LevelSO> _levelSO;
  int _levelIndex = 0;
};
