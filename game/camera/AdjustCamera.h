#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace VornCore {

// Editor action: raises the game's virtual camera until the bottom of a terrain is in view.
class AdjustCamera : public engine::Component {
 public:
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::GameObject> target;

  void AdjustCameraToSeeBottomOfPlane();

  void serialize(engine::Archive& ar) override;
};

}  // namespace VornCore
