#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/data/LevelPartData.h"
#include "game/level/GateDelegate.h"
#include "game/terrain/IClipArea.h"

class DestructibleTerrain;
class IClip;

namespace VornCore {

class BallManager;
class EnvironmentAndColliders;
class Gate;
class IBallGenerator;
class LevelAreaClipper;
class LevelPartBallsController;
class MultiplierGate;
class Obstacle;

// One level part: terrain, outline, the gate with its door at the bottom, and the parents of its
// multiplier gates, ball generators and obstacles. It wakes them all when it becomes the active
// part, turns its door's break into "GATE_DESTROYED", fails the level with "NOT_ENOUGH_BALL"
// when too few balls remain to break the door, and tears itself down once the camera moved on.
//
// Flow: initialize (all parts, at level build) -> preactive (the part below the active one) ->
// activate -> preTransitionPreparations (its door broke) -> onTransitionPreparations (camera
// starts) -> destroyAllItems (camera arrived); the next part gets onTransitionComplete.
class LevelPart : public engine::Component, public GateDelegate {
 public:
  void initialize(int partIndex, float offset, const LevelPartData& levelPartData);
  void setPosition(float offset);
  void activate();
  void preactive();
  void deactivate();
  void preTransitionPreparations();
  void onTransitionPreparations();
  void onTransitionComplete();
  void destroyAllItems();
  void destroy();
  void failIfNotEnoughBalls(int ballCount);
  void onBallRemoved(int remainingBallCount) { failIfNotEnoughBalls(remainingBallCount); }

  void onTookDamage(Gate& gate, int remaningHealth) override;
  void onGateDestroyed(Gate& gate) override;

  IClipArea* clipArea() const { return _clipArea.get(); }
  float height() const;
  Gate* gateController() const { return _gateController.get(); }
  const LevelPartData& levelPartData() const { return _levelPartData; }
  bool runTopClipper() const { return _runTopClipper; }
  bool listensToBallRemovals() const { return _ballRemovedToken != 0; }
  LevelPartBallsController* ballsController() const { return _levelPartBallsController.get(); }
  const std::vector<engine::Ref<MultiplierGate>>& multiplierGates() const { return _multiplierGates; }
  const std::vector<engine::Ref<Obstacle>>& obstacles() const { return _obstacles; }
  const std::vector<engine::Ref<IBallGenerator>>& generators() const { return _generators; }

  void serialize(engine::Archive& ar) override;

 protected:
  void onDestroy() override;

 private:
  void startListeningToBallRemovals();
  void stopListeningToBallRemovals();
  void setActive(const engine::Ref<engine::GameObject>& object, bool active);

  engine::Ref<DestructibleTerrain> _terrain;
  engine::Ref<LevelAreaClipper> _levelAreaClipper;
  engine::Ref<Gate> _gateController;
  engine::Ref<EnvironmentAndColliders> _environmentAndColliders;
  engine::Ref<LevelPartBallsController> _levelPartBallsController;
  engine::Ref<engine::GameObject> _multiplierGatesParent;
  engine::Ref<engine::GameObject> _generatorsParent;
  engine::Ref<engine::GameObject> _obstaclesParent;

  engine::Ref<BallManager> _ballManager;
  engine::Ref<IClipArea> _clipArea;
  std::vector<engine::Ref<IClip>> _clips;
  std::vector<engine::Ref<IBallGenerator>> _generators;
  std::vector<engine::Ref<MultiplierGate>> _multiplierGates;
  std::vector<engine::Ref<Obstacle>> _obstacles;
  bool _runTopClipper = false;
  LevelPartData _levelPartData;
  engine::Signal<int>::Token _ballRemovedToken = 0;
};

}  // namespace VornCore
