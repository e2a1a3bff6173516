#pragma once

#include <limits>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEventData.h"
#include "game/data/ConfigSO.h"
#include "game/data/GameStateSO.h"
#include "game/items/IItem.h"

namespace VornCore {

// Turns the touch notices into aiming, use and cancel; every tool's controller runs this one
// protocol and only brings its aim step (controlLogic).
//   press   outside UI: one heavy pulse, the hold timer starts, "ITEM_CONTROLLER_MOUSE_DOWN";
//           over UI: only remembered in GameStateSO.touchStartOverUIWidget.
//   hold    a started press aims (controlLogic, then the tool's updateFromController); without a
//           started press a selected tool starts one now (a finger already down at selection),
//           unless that finger came down over UI: sliding off a button onto the level aims nothing.
//   release cancel when, first hit wins: over the cancel zone, the press began over UI, over UI
//           now, held shorter than ConfigSO.minRequiredTimeToShoot; else use. Then
//           "ITEM_CONTROLLER_MOUSE_UP". The press is over after every release, so a stale press
//           never lets a later release skip the minimum hold.
// Subscribed to the touch notices only while active; a destroyed controller unsubscribes.
class BaseItemController : public engine::Component {
 public:
  struct TouchResult {
    bool enough = false;
    float elapsed = 0.f;
    float required = 0.f;
  };

  // The hold the tuning asset asks for when a controller has none.
  static constexpr float kDefaultMinRequiredTimeToShoot = 1.f;

  BaseItemController() = default;
  // The touch notices are static: a controller freed without its destroy step still leaves them.
  ~BaseItemController() override { deactivate(); }

  virtual void initialize() { deactivate(); }
  virtual void activate();
  virtual void deactivate();
  bool isActivated() const { return _isActivated; }
  bool isTouchStarted() const { return _isTouchStarted; }

  void serialize(engine::Archive& ar) override;

 protected:
  void onDestroy() override { deactivate(); }

  virtual void cancel() {}
  virtual void onMouseDown();
  virtual void onMouseUp();
  virtual void onMouseMove();
  // The tool's aim step, run on every held frame of a started press.
  virtual void controlLogic() {}
  // A release refused on the hold time alone.
  virtual void onHoldTooShort(const TouchResult&) {}

  void touchStarted();
  TouchResult touchEnded();
  void takeItem();
  static engine::Vector3 touchPosition();
  // A pixel of drag as a share of the screen's width, read at each use so a resized window keeps
  // the aim's feel.
  static float perScreenWidth();
  GameStateSO* gameState() const { return _gameStateSO.get(); }

  engine::Ref<ConfigSO> _configSO;
  engine::Ref<GameStateSO> _gameStateSO;
  bool _isActivated = false;
  engine::Ref<IItem> _item;
  bool _isTouchStarted = false;
  float _startedTouchTime = std::numeric_limits<float>::infinity();
  engine::Vector3 _prevMousePosition;
  engine::RaycastResult _result;

 private:
  engine::Signal<>::Token _holdToken = 0;
  engine::Signal<>::Token _downToken = 0;
  engine::Signal<>::Token _upToken = 0;
};

}  // namespace VornCore
