#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "framework/app/BaseSingleton.h"
#include "framework/events/Event.h"
#include "framework/events/EventPayloads.h"
#include "game/data/ConfigSO.h"
#include "game/data/GameStateSO.h"
#include "game/level/GameFailType.h"

class Level;

namespace Vorn {
template <class TCameraType>
class BaseVornVirtualCamera;
}
enum class CameraType : int;

namespace VornCore {

class BallManager;
class Gate;

// The referee of a level: a broken door moves play to the next part with a camera slide, or
// completes the level; the failure notices become one "LEVEL_FAILED", after the balls have come
// to rest where the rule asks for it.
class GameplayManager : public Vorn::BaseSingleton<GameplayManager> {
 public:
  void initialize();

  // The same steps as a broken door.
  void completePart() { onGateDestroyed(); }
  void goToNextPartRequest();
  void moveCameraToNextPart(std::function<void()> onCameraMovementComplete);
  void checkIfAnyBallIsStillMoving(GameFailType failType);
  void failLevelIfAvailable(GameFailType failType);
  void sendLevelFailedRequest(GameFailType failType);
  void startFailCheckStateCoroutine(engine::Routine routine);
  void stopFailCheckStateCoroutine();

  GameStateSO* gameStateSO() const { return _gameStateSO.get(); }
  Level* level() const { return _level.get(); }
  bool isAlreadyFailed() const { return _isAlreadyFailed; }
  bool isTransitioning() const { return _nextPartRequestIsGiven; }

  void serialize(engine::Archive& ar) override;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void onLevelLoaded(engine::Object*, Vorn::Event<Vorn::ObjectPayload>& event);
  void onGateDestroyedEvent(engine::Object*, Vorn::Event<engine::Ref<Gate>>&) { onGateDestroyed(); }
  void onAllItemsUsed(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) {
    checkIfAnyBallIsStillMoving(GameFailType::AllItemsUsed);
  }
  void onAllBallsConsumed(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) {
    failLevelIfAvailable(GameFailType::AllBallsUsed);
  }
  void onNotEnoughBall(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) {
    sendLevelFailedRequest(GameFailType::NotEnoughBall);
  }
  void onGateDestroyed();
  void innerGoToNextPart();
  void onCameraArrived();
  void dispatch(Vorn::EventKey<Vorn::ObjectPayload> key);
  // The saved level number for analytics; 0 during the tutorial.
  int analyticsLevel() const;

  engine::Ref<ConfigSO> _configSO;
  engine::Ref<GameStateSO> _gameStateSO;
  engine::Ref<BallManager> _ballManager;
  float _lastCheckDelay = 1.f;
  engine::Ref<Vorn::BaseVornVirtualCamera<CameraType>> _gameCamera;
  engine::Ref<Level> _level;
  bool _isCurrentGateDestroyed = false;
  bool _isAlreadyFailed = false;
  bool _nextPartRequestIsGiven = false;
  engine::RoutineHandle _failCheckStateCoroutine{};
  bool _hasFailCheck = false;
  engine::Tween _delayCallTween;
  engine::Tween _cameraTween;
};

}  // namespace VornCore
