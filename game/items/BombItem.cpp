/*
 * Carries out a bomb's landing and keeps two cancel zone listeners registered for as long as the
 * bomb is enabled.
 */
#include "game/items/BombItem.h"

#include "game/events/Events.h"
#include "framework/extensions/VornExtensions.h"

namespace VornCore {

void BombItem::onEnable() {
  ThrownItem::onEnable();
  Vorn::VornExtensions::addListener(this, Events::CANCEL_ITEM_UI_POINTER_ENTER, &BombItem::onCancelZoneEnter);
  Vorn::VornExtensions::addListener(this, Events::CANCEL_ITEM_UI_POINTER_EXIT, &BombItem::onCancelZoneExit);
}

// Undoes onEnable in reverse order; each listener added there needs its removal here.
void BombItem::onDisable() {
  Vorn::VornExtensions::removeListener(this, Events::CANCEL_ITEM_UI_POINTER_ENTER, &BombItem::onCancelZoneEnter);
  Vorn::VornExtensions::removeListener(this, Events::CANCEL_ITEM_UI_POINTER_EXIT, &BombItem::onCancelZoneExit);
  ThrownItem::onDisable();
}

void BombItem::landed() {
  _isMovementActive = false;
  // Snaps to the exact target before the shapes are rebuilt and clipped, so the hole is centred on
  // the marker's spot and not on the last flight step.
  transform().setPosition(_targetPosition);
  Vorn::Event<const CamShakeData*> shake(Events::SHAKE_CAMERA, nullptr);
  Vorn::VornExtensions::dispatchEvent(this, shake);
  playExplosionEffect(1.5f);
  forceBuildVertices();
  clip();
  destroy(false);
  if (TargetArea<float>* marker = _targetArea.get()) marker->destroy();
  giveForceToTargetItemsByDelay(radius());
}

}  // namespace VornCore
