#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "game/items/ClipShapes.h"

namespace VornCore {

// The straight flight the drills share (the simple drill, the double drill and the child drill):
// at constant speed to a target half a body length short of the aimed point, carving every
// physics step: remember, move, rebuild, clip, then the arrival test.
class DrillFlight {
 public:
  static constexpr float FLOAT_VERY_SMALL_VALUE = 0.001f;

  static bool hasArrivedTheTargetPosition(engine::Vector3 position, engine::Vector3 targetPosition) {
    return engine::Vector3::distance(position, targetPosition) <= FLOAT_VERY_SMALL_VALUE;
  }

  // Starts the flight from the tool's position toward `aimed`, the digging sound and dust.
  void begin(engine::Transform& tool, engine::Vector3 aimed, const engine::BoxCollider* body, ClipShapes& clips,
             engine::ParticleSystem* diggingVFX);
  // One physics step; true on arrival.
  bool step(engine::Transform& tool, float speed, float fixedDelta, ClipShapes& clips, const std::string& owner);
  // Dust, sound and sweep off.
  void end(ClipShapes& clips, engine::ParticleSystem* diggingVFX);

  bool active() const { return _active; }
  engine::Vector3 target() const { return _target; }

 private:
  engine::Vector3 _target;
  bool _active = false;
};

}  // namespace VornCore
