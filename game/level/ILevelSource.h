#pragma once

namespace VornCore {

class LevelSO;

// Whoever knows the level being played (the level manager). The HUD reads the current level's
// parts through this, so it does not depend on the level flow itself.
class ILevelSource {
 public:
  virtual ~ILevelSource() = default;
  // Null while no level is loaded.
  virtual const LevelSO* currentLevel() const = 0;
};

}  // namespace VornCore
