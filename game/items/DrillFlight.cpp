/*
 * Moves a tool along a straight line while its clip shapes carve. The caller runs begin(), then
 * step() once per physics tick until it returns true, then end(); step() neither checks nor clears
 * the active flag.
 */
#include "game/items/DrillFlight.h"

#include "game/audio/AudioPlayer.h"
#include "game/items/ItemMath.h"

namespace VornCore {

void DrillFlight::begin(engine::Transform& tool, engine::Vector3 aimed, const engine::BoxCollider* body,
                        ClipShapes& clips, engine::ParticleSystem* diggingVFX) {
  _active = true;
  engine::Vector3 d = ItemMath::direction(tool.position(), aimed);
  float h = body ? body->bounds().size().y : 0.f;
  // Stops the tool's position half a body short: a body 2 high ends 1 before the aimed point.
  // Without a collider it flies all the way.
  _target = aimed - d * (h / 2.f);
  clips.setMovementPhase(MovementPhase::Moved);
  AudioPlayer::StopSFX(AudioFX::Digging1);
  AudioPlayer::PlaySFX(AudioFX::Digging1);
  if (diggingVFX) diggingVFX->play();
}

bool DrillFlight::step(engine::Transform& tool, float speed, float fixedDelta, ClipShapes& clips,
                       const std::string& owner) {
  // Must come before the move, so the clip knows where the sweep started.
  clips.updatePrevPositions();
  tool.setPosition(ItemMath::moveTowards(tool.position(), _target, fixedDelta * speed));
  clips.forceBuildVertices();
  clips.clip(owner);
  return hasArrivedTheTargetPosition(tool.position(), _target);
}

void DrillFlight::end(ClipShapes& clips, engine::ParticleSystem* diggingVFX) {
  if (diggingVFX) diggingVFX->stop();
  _active = false;
  AudioPlayer::StopSFX(AudioFX::Digging1);
  clips.setMovementPhase(MovementPhase::Began);
}

}  // namespace VornCore
