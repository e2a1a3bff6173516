/*
 * Puts the two fork-end markers in place each time the main marker moves, after the base class has
 * turned the model.
 */
#include "game/items/DoubleDrillItemController.h"

#include "game/items/DoubleDrillItem.h"
#include "game/items/DoubleTargetArea.h"
#include "game/items/ItemMath.h"

namespace VornCore {

void DoubleDrillItemController::onMarkerMoved() {
  DrillItemController::onMarkerMoved();
  auto* marker = dynamic_cast<DoubleTargetArea*>(_targetArea.get());
  auto* item = dynamic_cast<DoubleDrillItem*>(_item.get());
  if (!marker || !item) return;
  engine::Vector3 m = marker->transform().position();
  engine::Vector3 d = ItemMath::planarDirection(transform().position(), m);
  engine::Vector3 forward{0.f, 0.f, 1.f};
  // Both ends turn the same aim direction about z, by opposite angles. With the default 50 degrees
  // and 2.5 length the tips lie 2 * 2.5 * sin(50), about 3.83, apart.
  if (engine::Transform* left = marker->leftLittleArea())
    left->setPosition(m + engine::Quaternion::angleAxis(-item->angle(), forward) * d * item->childDistance());
  if (engine::Transform* right = marker->rightLittleArea())
    right->setPosition(m + engine::Quaternion::angleAxis(item->angle(), forward) * d * item->childDistance());
}

}  // namespace VornCore
