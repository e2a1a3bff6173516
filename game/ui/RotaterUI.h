#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace VornCore {

// Spins a UI element about its local z axis at a steady speed (scaled time).
class RotaterUI : public engine::Component {
 public:
  void serialize(engine::Archive& ar) override;

 protected:
  void awake() override;
  void update() override;

 private:
  float _rotateSpeed = 90.f;
  engine::Ref<engine::RectTransform> _rectTransform;
};

}  // namespace VornCore
