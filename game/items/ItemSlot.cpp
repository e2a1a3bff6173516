/*
 * Holds one tool and animates its arrival. The add methods store the tool, parent it to the slot,
 * mark the slot Busy and start tweens; the callback built by arrival hangs on one tween's kill,
 * marks the slot Full and passes the tool on. Taking a tool out clears the reference and the
 * parent at once, without animation.
 */
#include "game/items/ItemSlot.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/serial/Archive.h"
#include "game/items/ItemBox.h"

namespace VornCore {

// Without a config asset, the built-in 0.4 and 0.33 seconds apply.
float ItemSlot::scaleDuration() const { return _configSO ? _configSO->slotScaleDuration : 0.4f; }
float ItemSlot::switchDuration() const { return _configSO ? _configSO->slotSwitchDuration : 0.33f; }

engine::Vector3 ItemSlot::offsetOf(const IItem& item) const {
  return _selectedSlot ? item.selectedSlotLocationOffset() : item.slotOffset();
}

// A tool of original scale 2 in a slot with factor 0.5 grows to 1.
engine::Vector3 ItemSlot::targetScaleOf(const IItem& item) const { return item.originalScale() * _scaleFactor; }

// The callback can outlive this call, so it holds references and checks them when it runs. The
// slot becomes Full even if the tool is gone by then; only the completion is skipped.
std::function<void()> ItemSlot::arrival(IItem& item, AddComplete onComplete) {
  engine::Ref<IItem> arriving(&item);
  engine::Ref<ItemSlot> self(this);
  return [self, arriving, onComplete] {
    ItemSlot* slot = self.get();
    if (!slot || slot->_tearingDown) return;
    slot->_state = State::Full;
    if (IItem* i = arriving.get(); i && onComplete) onComplete(*i);
  };
}

void ItemSlot::initialAdd(IItem& item, AddComplete onAddOperationComplete) {
  _item = &item;
  engine::Transform& t = item.transform();
  t.setParent(&transform(), true);
  t.setLocalPosition(offsetOf(item));
  t.setLocalRotation(item.defaultRotation());
  _state = State::Busy;
  // The tool is put in place directly and only its size is animated, so it has to start from zero.
  t.setLocalScale(engine::Vector3::zero());
  _scaleTween.kill();
  _scaleTween = engine::Tween::scale(t, targetScaleOf(item), scaleDuration())
                    .setEase(engine::Ease::OutBack)
                    .setDelay(0.1f)
                    .onKill(arrival(item, std::move(onAddOperationComplete)));
}

void ItemSlot::initialAddFromBox(IItem& item, ItemBox& itemBox, AddComplete onAddOperationComplete) {
  _item = &item;
  engine::Transform& t = item.transform();
  t.setParent(&transform(), true);
  t.setPosition(itemBox.transform().position());
  t.setLocalRotation(item.defaultRotation());
  _state = State::Busy;
  _localJumpTween.kill();
  // Jump and growth share the same delay and duration. Only the jump carries the arrival callback,
  // so the completion is not run twice.
  _localJumpTween = engine::Tween::jumpLocal(t, offsetOf(item), 2.f, 1, scaleDuration())
                        .setEase(engine::Ease::Linear)
                        .setDelay(0.1f)
                        .onKill(arrival(item, std::move(onAddOperationComplete)));
  _scaleTween.kill();
  t.setLocalScale(engine::Vector3::zero());
  _scaleTween = engine::Tween::scale(t, targetScaleOf(item), scaleDuration()).setEase(engine::Ease::OutBack).setDelay(0.1f);
}

void ItemSlot::add(IItem& item, AddComplete onAddOperationComplete) {
  // The old sequence is killed before the new tool and Busy are set, so its arrival callback
  // cannot mark the new move Full.
  _seq.kill();
  _item = &item;
  engine::Transform& t = item.transform();
  t.setParent(&transform(), true);
  _state = State::Busy;
  _seq = engine::Tween::sequence();
  // The three tweens run side by side. With the default times the move and turn end at 0.33 and
  // the scale at 0.4, so the arrival waits for the scale.
  _seq.join(engine::Tween::moveLocal(t, offsetOf(item), switchDuration()).setEase(engine::Ease::InOutSine))
      .join(engine::Tween::rotateLocal(t, engine::Vector3::zero(), switchDuration()).setEase(engine::Ease::Linear))
      .join(engine::Tween::scale(t, targetScaleOf(item), scaleDuration()).setEase(engine::Ease::OutBack));
  _seq.setLink(gameObject());
  _seq.onKill(arrival(item, std::move(onAddOperationComplete)));
}

void ItemSlot::remove() {
  _state = State::Empty;
  if (IItem* item = _item.get()) item->transform().setParent(nullptr, true);
  _item.reset();
}

IItem* ItemSlot::pop() {
  // Read first, because remove clears the reference. An empty slot yields null.
  IItem* item = _item.get();
  remove();
  return item;
}

// The tool stays in the slot, so hasItem remains true after hiding.
void ItemSlot::hide() {
  IItem* item = _item.get();
  if (!item) return;
  if (item->isSelected()) item->unselect();
  _tween.kill();
  _tween = engine::Tween::scale(item->transform(), engine::Vector3::zero(), scaleDuration()).setEase(engine::Ease::InBack);
}

void ItemSlot::setName(std::string name) { gameObject().setName(std::move(name)); }

void ItemSlot::onDestroy() {
  // Must precede the kills, since each may run an arrival callback that checks this flag.
  _tearingDown = true;
  _seq.kill();
  _tween.kill();
  _localJumpTween.kill();
  _scaleTween.kill();
}

void ItemSlot::serialize(engine::Archive& ar) {
  ar("_configSO", _configSO);
  ar("_scaleFactor", _scaleFactor);
  ar("_selectedSlot", _selectedSlot);
}

}  // namespace VornCore
