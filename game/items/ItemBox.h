#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace VornCore {

class IItem;

// The chest of the item platform: shows "+N" tools still inside and shrinks away once N reaches 0.
class ItemBox : public engine::Component {
 public:
  void initialize(int stackedItemCount);
  // One tool leaves the chest: "Open", N - 1.
  void consume();
  void hide();
  void setPositionInBox(IItem& item);
  void playAnimation(std::string_view animationName);

  int itemCount() const { return _itemCountInBox; }
  void setItemCount(int count);
  bool isHidden() const { return _isHidden; }

  void serialize(engine::Archive& ar) override;

 protected:
  void onDestroy() override;

 private:
  void updateLabel();

  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::Text> _itemCountText;
  float _destroyDuration = 0.5f;
  int _itemCountInBox = 0;
  bool _isHidden = false;
  engine::Tween _scaleTwen;
};

}  // namespace VornCore
