#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiSprite.h"

namespace engine {
class Image;
}

namespace Vorn::UI {

// Flip-book of sprites on an image: played over `_animationCompleteTime` seconds per pass, or
// stepped by hand.
class UIAnimator : public engine::Component {
 public:
  void nextFrame();
  // Throws std::out_of_range for an index outside the sprites.
  void setFrame(int index);
  engine::Routine C_Animate();

  int frameIndex() const { return _frameIndex; }
  bool animating() const { return _animate; }
  void serialize(engine::Archive& ar) override;

 protected:
  void onEnable() override;
  void onDisable() override { stopAllRoutines(); }

 private:
  void show(int index);

  engine::Ref<engine::Image> _image;
  std::vector<engine::Ref<engine::UiSprite>> _sprites;
  float _animationCompleteTime = 1.f;
  bool _loop = true;
  bool _controlManually = false;
  bool _animate = true;
  int _frameIndex = 0;
};

}  // namespace Vorn::UI
