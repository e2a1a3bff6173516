#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace VornCore {

// Stacks a screen-effect camera over the main camera and sizes its full-screen quad to it.
class ScreenEffectScript : public engine::Component {
 public:
  void RecalculateSize();

  void serialize(engine::Archive& ar) override;

 protected:
  void awake() override;
  void start() override { RecalculateSize(); }

 private:
  engine::Ref<engine::Camera> _screenEffectCamera;
  engine::Ref<engine::GameObject> _quadTransform;
  engine::Ref<engine::Camera> _mainCamera;
};

}  // namespace VornCore
