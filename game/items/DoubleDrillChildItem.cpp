/*
 * Runs a short dig from launch to removal. initialize stores the target and hands the terrain to
 * the clip shapes, startDigging begins the flight, and fixedUpdate steps it until it reports
 * arrival, then blows the hole, ends the flight and starts the shrinking. initialize has to come
 * before startDigging, which reads the stored target.
 */
#include "game/items/DoubleDrillChildItem.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/serial/Archive.h"
#include "engine/time/Time.h"
#include "game/audio/AudioPlayer.h"
#include "game/items/DrillItem.h"
#include "game/items/ExplosionEffect.h"
#include "game/terrain/AwakeCircleClipper.h"

namespace VornCore {

void DoubleDrillChildItem::initialize(IClipArea& clipArea, engine::Vector3 targetPoint, engine::Vector3 direction) {
  _clipArea = &clipArea;
  _clips.initialize(clipArea);
  _targetPoint = targetPoint;
  _direction = direction;
}

void DoubleDrillChildItem::startDigging() {
  _isExecuted = true;
  _flight.begin(transform(), _targetPoint, _sizeCollider.get(), _clips, _diggingVFX.get());
}

void DoubleDrillChildItem::fixedUpdate() {
  if (!_flight.active()) return;
  if (!_flight.step(transform(), _speed, engine::Time::fixedDeltaTime(), _clips, name())) return;
  blowUp(_blowUpClipper.get(), 0.5f);
  _flight.end(_clips, _diggingVFX.get());
  destroy(false);
}

void DoubleDrillChildItem::destroy(bool instantKill) {
  // Both the top border and the arrival can ask for removal; the first request wins, so a drill
  // already shrinking does not restart its tween when it arrives.
  if (_isDestroying) return;
  _isDestroying = true;
  if (instantKill) {
    gameObject().runtime().destroy(&gameObject());
    return;
  }
  // The callback runs later, so it holds a Ref to the object and tests it before deleting.
  engine::Ref<engine::GameObject> object(&gameObject());
  _scaleTween = engine::Tween::scale(transform(), engine::Vector3::zero(), 0.5f)
                    .setEase(engine::Ease::InBack)
                    .onKill([object] {
                      if (engine::GameObject* o = object.get()) o->runtime().destroy(o);
                    });
}

void DoubleDrillChildItem::onTriggerEnter(engine::Collider& other) {
  if (_isExecuted && isTopBorder(other, _edgeLayerMask)) destroy(false);
}

void DoubleDrillChildItem::onDisable() { AudioPlayer::StopSFX(AudioFX::Digging1); }

void DoubleDrillChildItem::serialize(engine::Archive& ar) {
  ar("_speed", _speed);
  ar("_sizeCollider", _sizeCollider);
  ar("_edgeLayerMask", _edgeLayerMask);
  ar("_diggingVFX", _diggingVFX);
  ar("_blowUpClipper", _blowUpClipper);
}

}  // namespace VornCore
