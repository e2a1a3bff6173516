/*
 * Declares a text effect that is started once through initialize and then removes its own object.
 */
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace VornCore {

// A money text that rises, shrinks away and is destroyed.
class EarnMoneyTextUI : public engine::Component {
 public:
  void initialize(std::string expression);

  // Links the label from code; call it before initialize, which writes to the label straight away.
  void setText(engine::Text* text) { _text = text; }
  void serialize(engine::Archive& ar) override;

 protected:
  void onDestroy() override;

 private:
  engine::Ref<engine::Text> _text;
  // The rise as a share of the screen height.
  float _heightRatio = 0.05f;
  float _animationDuration = 0.75f;
  float _scaleDownDuration = 0.35f;
  engine::Tween _moveTween;
  engine::Tween _scaleTween;
};

}  // namespace VornCore
