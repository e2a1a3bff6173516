#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/scene/Component.h"
#include "framework/events/Event.h"

namespace VornCore {

// Base of the designer-placed obstacles of a level part; it can spin its own transform in the
// physics step. The part initialises every obstacle when it activates and destroys them at its
// teardown.
class Obstacle : public engine::Component {
 public:
  virtual void initialize() {}
  void destroy();

  void serialize(engine::Archive& ar) override;

 protected:
  void awake() override;
  void fixedUpdate() override;
  // Saw and spike: a ball that touches them is removed with its effect and the obstacle sound.
  void listenForBalls(bool listen);
  void onCollisionEnter2D(engine::Object* sender, Vorn::Event<const engine::Collision2D*>& e);

  bool _isRotationActive = false;
  engine::Vector3 factor{0.f, 0.f, 1.f};
  float _rotateSpeed = 45.f;
  engine::Ref<engine::Transform> _cachedTransform;
};

}  // namespace VornCore
