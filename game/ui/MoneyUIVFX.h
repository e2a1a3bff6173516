#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace VornCore {

// An amount of money that flies to the money counter and then goes away.
class MoneyUIVFX : public engine::Component {
 public:
  void initialize(engine::Vector2 position, int amount, engine::Vector3 target, std::function<void()> onComplete);

  void serialize(engine::Archive& ar) override;

 protected:
  void onDestroy() override;

 private:
  engine::Ref<engine::Text> _amountText;
  engine::Ease _animationType = engine::Ease::OutQuad;
  float _duration = 0.f;
  engine::Tween _moveTween;
};

}  // namespace VornCore
