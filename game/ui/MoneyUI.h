#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/Event.h"

namespace VornCore {

// The money counter: the amount as text and a money icon that pulses on every change.
class MoneyUI : public engine::Component {
 public:
  void updateUI(int amount);

  // The world point at the horizontal centre of the icon, where flying money lands.
  engine::Vector3 target() const { return _target; }
  engine::Image* moneyIcon() const { return _moneyIcon.get(); }
  int amount() const { return _amount; }
  bool isPulsing() const { return _scaleTween.isActive(); }

  void serialize(engine::Archive& ar) override;

 protected:
  void onEnable() override;
  void onDisable() override;
  void start() override;
  void onDestroy() override;

 private:
  void onMoneyChanged(engine::Object* sender, Vorn::Event<int>& eventData);

  engine::Ref<engine::Image> _moneyIcon;
  engine::Ref<engine::Text> _moneyText;
  float _duration = 0.25f;
  float _scaledFactor = 1.3f;
  int _amount = 0;
  engine::Tween _scaleTween;
  engine::Vector3 _target;
};

}  // namespace VornCore
