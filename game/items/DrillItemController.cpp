/*
 * Points the model's up axis along the planar direction from the item to the marker whenever the
 * marker moves.
 */
#include "game/items/DrillItemController.h"

#include "game/items/ItemMath.h"

namespace VornCore {

void DrillItemController::onMarkerMoved() {
  engine::Transform* model = _itemModel.get();
  BaseTargetArea* marker = _targetArea.get();
  if (!model || !marker) return;
  engine::Vector3 up = ItemMath::planarDirection(transform().position(), marker->transform().position());
  ItemMath::setUp(*model, up);
}

}  // namespace VornCore
