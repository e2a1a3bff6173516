#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/balls/BaseBallGenerator.h"
#include "game/balls/IBall.h"
#include "game/terrain/AwakeCircleClipper.h"

namespace VornCore {

class BallManager;

// Carves a round pocket into the terrain at its part's activation and fills it with balls, one
// per frame, on a golden-angle spiral whose radius is twice the ball template's x scale.
class CircleBallGenerator : public BaseBallGenerator {
 public:
  void initialize(IClipArea& clipArea) override;
  void generateBalls() override;
  // The pocket's outline: a solid sphere would hide the balls in it.
  void OnDrawArea(engine::RenderContext& context) override;
  // Takes the balls of the last generation out of play and spawns again (debug panels only).
  void Regenerate();

  const std::vector<engine::Ref<IBall>>& spawnedBalls() const { return _debugBallList; }

  void serialize(engine::Archive& ar) override;

 private:
  engine::Routine C_GenerateBalls();

  float _radius = 1.f;
  float _waitForGeneration = 0.1f;
  bool _instantGeneration = false;
  engine::Ref<AwakeCircleClipper> _circleClipper;
  engine::RoutineHandle _generateCoroutine;
  engine::Ref<BallManager> _ballManager;
  std::vector<engine::Ref<IBall>> _debugBallList;
};

}  // namespace VornCore
