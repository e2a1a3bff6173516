#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/physics2d/Collider2D.h"
#include "framework/components/TargetRect.h"
#include "game/obstacles/Obstacle.h"
#include "game/terrain/AwakeRectClipper.h"

namespace VornCore {

// A spike that carves a pocket a little larger than itself and removes every ball that touches it.
class SpikeObstacle : public Obstacle {
 public:
  void initialize() override;
  void clip();
  void debugClip() { clip(); }

  engine::Vector2 size() const { return _size; }
  engine::Vector2 clipSize() const { return _clipSize; }

  void serialize(engine::Archive& ar) override;

 protected:
  void onEnable() override { listenForBalls(true); }
  void onDisable() override { listenForBalls(false); }

 private:
  engine::Ref<engine::Collider2D> _collider;
  engine::Ref<AwakeRectClipper> _rectClipper;
  engine::Ref<TargetRect> _targetRectDebugger;
  float _additionalClipSize = 0.2f;
  engine::Vector2 _size;
  engine::Vector2 _clipSize;
};

}  // namespace VornCore
