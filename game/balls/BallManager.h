#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Template.h"
#include "framework/app/BaseSingleton.h"
#include "framework/events/Event.h"
#include "framework/events/EventPayloads.h"
#include "game/balls/BallDelegate.h"
#include "game/balls/IBall.h"
#include "game/data/ConfigSO.h"

namespace VornCore {

// The registry of the balls in play: names and numbers them ("Ball-0", "Ball-1", ... per scene,
// never reused), reports every removal with the remaining count, raises "ALL_BALLS_CONSUMED"
// when the last one goes, decides when all have come to rest, and removes the rest in batches
// once the level is completed.
class BallManager : public Vorn::BaseSingleton<BallManager>, public BallDelegate {
 public:
  // Invoked with the remaining count after every removal; the active level part listens.
  engine::Signal<int> onBallRemoved;

  void initialize();
  void add(IBall& ball);
  bool remove(IBall& ball);
  void onDestroy(IBall& ball) override;

  int currentBallCount() const { return int(_balls.size()); }
  bool hasAnyBalls() const { return currentBallCount() > 0; }
  const engine::Ref<engine::Template>& ballPrefab() const { return _ballPrefab; }
  // The registry in registration order.
  const std::vector<engine::Ref<IBall>>& balls() const { return _balls; }

  void puase();
  void resume();

  // Restarts the settle check on this manager; onComplete runs once every ball is at rest.
  void checkBallMovementState(std::function<void()> onComplete);
  // The settle check, not started: it scans every 0.1 s and calls back one scan after the first
  // scan that finds no ball moving (frozen balls count as at rest). It never calls back while a
  // ball keeps moving.
  engine::Routine C_BallMovementFinishedCheck(std::function<void()> onComplete);
  void stopCheckBallMovementStateCoroutine();

  void destroyAllBalls();
  // Freezes every ball, then hands them back to the pool, one splash and one frame per batch.
  engine::Routine C_DestroyAllRemainingBalls(std::function<void()> onComplete);

  void serialize(engine::Archive& ar) override;

 protected:
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  bool contains(const IBall& ball) const;
  void onLevelCompleted(engine::Object* sender, Vorn::Event<Vorn::ObjectPayload>& e);

  engine::Ref<ConfigSO> _configSO;
  engine::Ref<engine::Template> _ballPrefab;
  std::vector<engine::Ref<IBall>> _balls;
  engine::RoutineHandle _checkStateCoroutine;
  int _ballID = 0;
};

}  // namespace VornCore
