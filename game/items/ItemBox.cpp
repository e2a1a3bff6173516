/*
 * Keeps the count of tools left in the chest and turns each change of it into what the player
 * sees. Every change passes through setItemCount to updateLabel, which also decides that the chest
 * is finished: it dispatches the consumed event, switches the label off and starts the shrink.
 */
#include "game/items/ItemBox.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/serial/Archive.h"
#include "game/events/Events.h"
#include "framework/extensions/VornExtensions.h"
#include "framework/helpers/AppConstants.h"
#include "game/items/IItem.h"

namespace VornCore {

void ItemBox::initialize(int stackedItemCount) { setItemCount(stackedItemCount); }

void ItemBox::consume() {
  playAnimation(Animations::ItemBox::Open);
  setItemCount(_itemCountInBox - 1);
}

void ItemBox::setItemCount(int count) {
  _itemCountInBox = count;
  updateLabel();
}

void ItemBox::updateLabel() {
  engine::Text* label = _itemCountText.get();
  if (label) label->setText(std::string("+").append(std::to_string(_itemCountInBox)));
  // Zero and negative counts both end the chest. Two tools with two slots give 2 - 2 - 1 = -1, so
  // the chest goes at once.
  if (_itemCountInBox > 0) return;
  Vorn::Event<Vorn::ObjectPayload> consumed(Events::ITEM_BOX_CONSUMED, Vorn::ObjectPayload(this));
  Vorn::VornExtensions::dispatchEvent(this, consumed);
  if (label) label->gameObject().setActive(false);
  hide();
}

void ItemBox::hide() {
  // Both an empty count and the platform can ask for this; the flag keeps a second request from
  // restarting the shrink.
  if (_isHidden) return;
  _isHidden = true;
  _scaleTwen = engine::Tween::scale(transform(), engine::Vector3::zero(), _destroyDuration).setEase(engine::Ease::InBack);
}

void ItemBox::setPositionInBox(IItem& item) { item.transform().setPosition(transform().position()); }

void ItemBox::playAnimation(std::string_view animationName) {
  if (engine::Animator* animator = _animator.get()) animator->play(animationName);
}

void ItemBox::onDestroy() {
  stopAllRoutines();
  _scaleTwen.kill();
}

void ItemBox::serialize(engine::Archive& ar) {
  ar("_animator", _animator);
  ar("_itemCountText", _itemCountText);
  ar("_destroyDuration", _destroyDuration);
}

}  // namespace VornCore
