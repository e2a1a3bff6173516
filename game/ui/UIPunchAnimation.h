#pragma once

#include "engine/core/Vector3.h"
#include "game/ui/UIBaseAnimation.h"

namespace VornCore {

// A scale punch, a pause, again, forever.
class UIPunchAnimation : public UIBaseAnimation {
 public:
  void serialize(engine::Archive& ar) override;

 protected:
  void onStartAnimation(engine::Transform& target) override;

 private:
  engine::Vector3 _punchVector{1.f, 1.f, 1.f};
  int _vibration = 10;
  float _elasticity = 1.f;
};

}  // namespace VornCore
