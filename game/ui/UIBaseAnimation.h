#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Transform;
}

namespace VornCore {

// A looping tween animation on a UI element. Initialised before its first frame (auto-starting
// there if asked); afterwards every enable restarts it and every disable rewinds and kills it.
class UIBaseAnimation : public engine::Component {
 public:
  // Runs onStartAnimation on the target.
  void startAnimation();
  // reset, then kills the sequence.
  void stop();
  // Rewinds the sequence with its delay, then onResetAnimation.
  void reset();

  bool isActive() const { return _isActive; }
  bool initialized() const { return _initialized; }
  engine::Sequence sequence() const { return _sequence; }

  void serialize(engine::Archive& ar) override;

 protected:
  virtual void initialize();
  virtual void onStartAnimation(engine::Transform& target);
  virtual void onStopAnimation(engine::Transform& target);
  virtual void onResetAnimation(engine::Transform& target);

  void awake() override;
  void start() override { initialize(); }
  void onEnable() override;
  void onDisable() override;

  engine::Transform& target() const;
  // A fresh sequence tied to this object's life; the start hooks fill and play it.
  engine::Sequence& newSequence();
  // The sequence plays forever with `_loopType`, starting after `_initialDelay`.
  void loopAndPlay(engine::LoopType loopType);

  float _duration = 1.f;
  float _initialDelay = 0.f;
  float _delay = 1.f;
  engine::LoopType _loopType = engine::LoopType::Restart;
  engine::Ease _animationType = engine::Ease::Linear;
  bool _autoStart = false;
  engine::Ref<engine::Transform> _target;
  bool _isActive = false;
  engine::Sequence _sequence;
  bool _initialized = false;
};

}  // namespace VornCore
