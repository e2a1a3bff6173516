#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/data/ConfigSO.h"
#include "game/items/IItemSlot.h"

namespace VornCore {

// One slot of the item platform. Its tool pops in, slides in from another slot, or jumps in from
// the chest; the completion runs when the arrival ends or is cut short, but never once the slot is
// being torn down (a dying platform must not select a tool).
class ItemSlot : public engine::Component, public IItemSlot {
 public:
  enum class State { None = 0, Empty = 1, Busy = 2, Full = 3 };

  void initialize() override { _state = State::None; }
  void initialAdd(IItem& item, AddComplete onAddOperationComplete) override;
  void initialAddFromBox(IItem& item, ItemBox& itemBox, AddComplete onAddOperationComplete) override;
  void add(IItem& item, AddComplete onAddOperationComplete) override;
  void remove() override;
  IItem* bringItem() override { return _item.get(); }
  IItem* pop() override;
  void hide() override;
  engine::Transform& transform() const override { return Component::transform(); }
  const std::string& name() const override { return Component::name(); }
  void setName(std::string name) override;
  float scaleFactor() const override { return _scaleFactor; }
  bool isSelectedSlot() const override { return _selectedSlot; }
  bool hasItem() const override { return bool(_item); }
  State state() const { return _state; }

  void serialize(engine::Archive& ar) override;

 protected:
  void onDestroy() override;

 private:
  engine::Vector3 offsetOf(const IItem& item) const;
  engine::Vector3 targetScaleOf(const IItem& item) const;
  // The arrival's end: Full, then the completion unless the slot is going away.
  std::function<void()> arrival(IItem& item, AddComplete onComplete);
  float scaleDuration() const;
  float switchDuration() const;

  engine::Ref<ConfigSO> _configSO;
  float _scaleFactor = 1.f;
  State _state = State::None;
  bool _selectedSlot = false;
  engine::Ref<IItem> _item;
  engine::Sequence _seq;
  engine::Tween _tween;
  engine::Tween _scaleTween;
  engine::Tween _localJumpTween;
  bool _tearingDown = false;
};

}  // namespace VornCore
