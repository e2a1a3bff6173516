#pragma once

#include "engine/core/Ref.h"
#include "framework/app/BaseSingleton.h"
#include "game/data/LevelSO.h"

class Level;
class LevelGenerator;
class LevelManager;
class CameraManager;

namespace VornCore {
class BallManager;
class DrawPathService;
class GameplayManager;
class InventoryManager;
class PopupManager;
}  // namespace VornCore

// The game scene's entry point: before the first frame it initialises the scene's managers in a
// fixed order, asks the level manager which level the progress selects and loads it.
class GameManager : public Vorn::BaseSingleton<GameManager> {
 public:
  void initialize();
  Level* loadLevel(VornCore::LevelSO* levelSO);
  // Advances the saved progress; the caller reloads the game scene.
  void increaseLevel();
  void nextLevel();
  void retryLevel();

  void serialize(engine::Archive& ar) override;

 protected:
  void start() override { initialize(); }
  void onApplicationQuit() override;

 private:
  engine::Ref<CameraManager> _cameraManager;
  engine::Ref<LevelManager> _levelManager;
  engine::Ref<LevelGenerator> _levelGenerator;
  engine::Ref<VornCore::InventoryManager> _inventoryManager;
  engine::Ref<VornCore::PopupManager> _popupManager;
  engine::Ref<VornCore::DrawPathService> _drawPathService;
  engine::Ref<VornCore::BallManager> _ballManager;
  engine::Ref<VornCore::GameplayManager> _gameplayManager;
};
