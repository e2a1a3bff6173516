#pragma once

#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/core/ObjectId.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Vorn::Animation {

// Squash and stretch: a damped spring on an object's vertical scale, width (and depth) changing
// inversely. One wobble per object; the table of running wobbles is keyed by the transform's
// stable id and forgets objects that were destroyed.
class JuiceBox {
 public:
  using Action = std::function<void()>;
  JuiceBox() = delete;

  static constexpr float THRESHOLD = 0.0005f;
  // The spring steps by this much whatever the frame time.
  static constexpr float kStep = 0.016f;

  struct JuiceAnimationData {
    engine::Ref<engine::Component> owner;
    engine::RoutineHandle enumerator;
    Action onReset;
    float startTime = 0.f;
    // Cleared when the wobble is stopped, so a routine its caller runs ends at its next step.
    std::shared_ptr<bool> live = std::make_shared<bool>(true);

    void stop();
    void resetStartTime();
  };

  static void WobbleY(engine::Component& behaviour, float targetY, float springForce, float damping, bool shouldRewind,
                      Action onComplete = {});
  static void WobbleY2D(engine::Component& behaviour, float targetY, float springForce, float damping,
                        bool shouldRewind, Action onComplete = {});
  static engine::Routine WobbleYCoroutine(engine::Component& behaviour, float targetY, float springForce, float damping,
                                          bool is3D, bool shouldRewind, Action onComplete);
  // Restores the scale without calling the wobble's onComplete.
  static void Stop(engine::Component& behaviour);
  static bool hasActiveAnimation(const engine::Transform& transform);
  static bool isAnimationAvailable(engine::Component& behaviour, bool shouldRewind);
  static engine::Routine wobbleY(engine::Transform& transform, float scaleMultiplier, float springForce, float damping,
                                 bool is3D, Action onComplete);
  static void RuntimeInit() { _activeAnimations.clear(); }

 private:
  static void start(engine::Component& behaviour, float targetY, float springForce, float damping, bool is3D,
                    bool shouldRewind, Action onComplete);
  static engine::Routine spring(engine::Ref<engine::Transform> transform, float scaleMultiplier, float springForce,
                                float damping, bool is3D, std::shared_ptr<bool> live, Action onComplete);
  static void dropDestroyed();

  static inline std::unordered_map<engine::ObjectId, JuiceAnimationData> _activeAnimations;
};

}  // namespace Vorn::Animation
