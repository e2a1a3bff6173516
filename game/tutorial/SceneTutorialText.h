#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "framework/events/Event.h"
#include "game/items/IItem.h"

namespace VornCore {

// A text placed in a level to say how to use the first tool; it fades out at the first tool use
// and is then destroyed. The label sits on a canvas of its own and follows the hint's world
// point on screen.
class SceneTutorialText : public engine::Component {
 public:
  // Fades the text out over 0.5 s, then destroys the hint; later calls change nothing.
  void destroy();
  // Tweens the text colour's alpha (red, green and blue stay), then calls onComplete.
  engine::Tween animateAlpha(float alpha, float duration, std::function<void()> onComplete);

  void serialize(engine::Archive& ar) override;

 protected:
  void onEnable() override;
  void onDisable() override;
  void lateUpdate() override;

 private:
  void onItemUsed(engine::Object* sender, Vorn::Event<engine::Ref<IItem>>& e);

  engine::Ref<engine::Text> _text;
  bool _destroying = false;
};

}  // namespace VornCore
