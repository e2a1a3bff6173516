/*
 * Plays the explosion and lets a drill's circle carve its end hole.
 */
#include "game/items/ExplosionEffect.h"

#include "engine/render/ParticleSystem.h"
#include "framework/helpers/AppConstants.h"
#include "framework/pooling/ObjectPooler.h"
#include "game/audio/AudioPlayer.h"
#include "game/terrain/AwakeCircleClipper.h"

namespace VornCore {

void playExplosionEffect(engine::Vector3 position, float radius) {
  AudioPlayer::PlaySFX(AudioFX::BombExplosion);
  // If no smoke is spawned, the sound plays alone.
  if (auto* smoke = ObjectPooler::Spawn<engine::ParticleSystem>(VFX::Smoke, position)) {
    smoke->shapeRadius = radius - 0.1f;
    smoke->play();
  }
}

void blowUp(AwakeCircleClipper* circle, float radius) {
  if (!circle) return;
  // The radius shapes only the smoke; the size of the hole comes from the circle itself.
  playExplosionEffect(circle->transform().position(), radius);
  circle->updatePrevPositionWS();
  circle->forceBuildVertices();
  circle->clip();
}

}  // namespace VornCore
