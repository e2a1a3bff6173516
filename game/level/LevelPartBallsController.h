#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "framework/events/Event.h"
#include "game/camera/ShakeType.h"
#include "game/data/ConfigSO.h"

namespace VornCore {

class Ball;

// The ball box of a level part: a box anchored with its lower-left corner at its object's
// position, sized by the box collider beside it. It throws the balls inside upward on
// "SHAKE_BALLS" and removes the left-over balls, a batch per frame, at the part's teardown.
class LevelPartBallsController : public engine::Component {
 public:
  void initialize();
  void activate();
  void deactivate();
  void shakeBalls(ShakeType type);
  // A second request while one runs is discarded (logged).
  void destroyRemainingBallsInLevelPart(std::function<void()> onComplete);

  engine::Vector2 point() const { return _point; }
  engine::Vector2 size() const { return _size; }
  std::vector<Ball*> ballsInBox() const;

  void serialize(engine::Archive& ar) override;

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  engine::Routine C_DestroyRemainingBalls(std::function<void()> onComplete);
  void onShakeBalls(engine::Object* sender, Vorn::Event<ShakeType>& e);

  engine::Ref<ConfigSO> _configSO;
  engine::Ref<engine::BoxCollider> _boxCollider;
  engine::Vector2 _size;
  engine::Vector2 _point;
  engine::RoutineHandle _destroyBallCoroutine;
  bool _destroyStarted = false;
};

}  // namespace VornCore
