#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/physics2d/Collider2D.h"
#include "framework/components/TargetRect.h"
#include "game/obstacles/Obstacle.h"
#include "game/obstacles/RotateItem.h"
#include "game/terrain/AwakeCircleClipper.h"
#include "game/terrain/AwakeRectClipper.h"

// A saw blade sliding back and forth along a channel it carves into the terrain (a rectangle with
// rounded ends); it removes every ball that touches it. Positions along the channel run from -0.5
// to 0.5 of its length; the blade's transform is the one that slides and spins.
class SawObstacle : public VornCore::Obstacle {
 public:
  enum class Direction { Right = 0, Left = 1 };

  void initialize() override;
  void clip();
  void debugClip() { clip(); }

  float normalizedPos() const { return _normalizedPos; }
  float direction() const { return _direction; }

  void serialize(engine::Archive& ar) override;

 protected:
  void onEnable() override { listenForBalls(true); }
  void onDisable() override { listenForBalls(false); }
  void fixedUpdate() override;

 private:
  bool _moveSaw = true;
  float _speed = 1.f;
  Direction _initialDirection = Direction::Left;
  engine::Vector2 _size{4.f, 1.5f};
  float _startNormalizedPos = 0.f;
  engine::Ref<engine::Collider2D> _sawCollider;
  engine::Ref<VornCore::AwakeRectClipper> _rectClipper;
  engine::Ref<AwakeCircleClipper> _leftCircleClipper;
  engine::Ref<AwakeCircleClipper> _rightCircleClipper;
  engine::Ref<VornCore::TargetRect> _targetRectDebugger;
  engine::Ref<VornCore::RotateItem> _rotateItem;
  float _normalizedPos = 0.f;
  float _direction = -1.f;
  bool _isInitialized = false;
};
