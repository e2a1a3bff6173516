#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/physics2d/ContactReceiver2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "framework/pooling/IPooledObject.h"
#include "game/balls/BallDelegate.h"
#include "game/balls/IBall.h"
#include "game/data/ConfigSO.h"

namespace VornCore {

// A pooled ball. It records every multiplier gate it (or the ball it was copied from) entered,
// so no gate processes it twice, and leaves play once: a second destroy of a ball that is back
// in the pool (two contacts in one step, a stale link) changes nothing.
class Ball : public engine::Component, public IBall, public IPooledObject, public engine::ContactReceiver2D {
 public:
  virtual void initialize(BallDelegate* delegate, bool duplicated,
                          const std::vector<engine::Ref<MultiplierGate>>& ancestorsInteractedGates);

  // IBall
  void enterMultiplierGate(MultiplierGate& gate) override;
  bool hasInteractedWithGate(const MultiplierGate& gate) const override;
  void destroy(bool useVisualEffect) override;
  void destroyFromManager() override;
  void disableRigidbody() override;
  void pause() override { disableRigidbody(); }
  void resume() override { enableRigidbody(); }
  const std::vector<engine::Ref<MultiplierGate>>& interactedGates() const override { return _interactedMultiplierGates; }
  bool isMoving() const override;
  int damage() const override { return _damage; }
  engine::Transform& transform() const override { return Component::transform(); }
  engine::GameObject& gameObject() const override { return Component::gameObject(); }
  engine::Rigidbody2D* rb() const override { return _rb.get(); }
  const std::string& name() const override { return Component::name(); }
  void setName(std::string name) override;
  int ID() const override { return _ID; }
  void setID(int id) override { _ID = id; }

  // IPooledObject
  void OnSpawn() override;
  void OnDestroyFromPool() override;

  void enableRigidbody();
  void playDestroyEffect();
  bool duplicated() const { return _duplicated; }

  // A pooled ball at the origin, with the duplication sound and haptic at most every 0.1 s. The
  // pool decides the template; the argument is kept for the callers' sake.
  static Ball* Duplicate(const engine::Ref<engine::Template>& ballPrefab);
  // True (and the clock restarts) once _HapticThreshold seconds of game time have passed.
  static bool isHapticAvailable();
  // The pooled splash effect, played at a point.
  static void playSplat(engine::Vector3 position);

  static constexpr float _HapticThreshold = 0.1f;

  void onTriggerEnter2D(engine::Collider2D& other) override;
  std::uint8_t contactInterests() const override { return engine::ContactInterest2D::TriggerEnter; }
  void serialize(engine::Archive& ar) override;

 private:
  engine::Ref<ConfigSO> _configSO;
  engine::Ref<engine::Rigidbody2D> _rb;
  int _damage = 1;
  std::vector<engine::Ref<MultiplierGate>> _interactedMultiplierGates;
  engine::Ref<BallDelegate> _delegate;
  bool _duplicated = false;
  int _ID = 0;

  static inline float _elapsedTime = -std::numeric_limits<float>::infinity();
};

}  // namespace VornCore
