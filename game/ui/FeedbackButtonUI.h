#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/audio/AudioFX.h"
#include "game/ui/ButtonClickLink.h"

namespace VornCore {

// Click feedback for a button: a scale punch, a heavy haptic pulse and a sound, each switched by
// the designer, then `onClick`.
class FeedbackButtonUI : public engine::Component {
 public:
  void OnButtonClick();

  engine::Signal<> onClick;

  bool active() const { return _active; }
  engine::Tween tweener() const { return _tweener; }
  void serialize(engine::Archive& ar) override;

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  engine::Ref<engine::Button> _customButton;
  bool _enableSound = false;
  AudioFX _audioFX = AudioFX::NoSound;
  bool _enableAnimation = false;
  engine::Ref<engine::Transform> _customAnimationTarget;
  float _animationPower = 0.15f;
  float _animationDuration = 0.25f;
  bool _enableHaptic = false;
  engine::Ref<engine::Button> _button;
  engine::Tween _tweener;
  bool _active = false;
  ButtonClickLink _click;
};

}  // namespace VornCore
