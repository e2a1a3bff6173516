/*
 * Provides a row and a column layout group that differ only in one orientation flag. The toolkit
 * base computes and places the children, the animated layer beneath makes them glide, and this
 * layer adds a signal per axis for finished layout input.
 */
#pragma once

#include "engine/core/Signal.h"
#include "framework/ui/UIAnimatedHorizontalOrVerticalLayoutGroup.h"

namespace VornCore::Custom {

// The animated row or column the scenes use; raises an event after each axis's layout input, so
// a caller can react to the new totals.
class UICustomLayoutGroup : public UIAnimatedHorizontalOrVerticalLayoutGroup {
 public:
  using Handler = std::function<void()>;
  using Token = engine::Signal<>::Token;

  // Keep the token: it is what the matching unsubscribe call needs, and it belongs to this axis's
  // signal only.
  Token subscribeOnCalculateHorizontal(Handler handler) { return _onCalculateHorizontal.connect(std::move(handler)); }
  void unsubscribeOnCalculateHorizontal(Token token) { _onCalculateHorizontal.disconnect(token); }
  Token subscribeOnCalculateVertical(Handler handler) { return _onCalculateVertical.connect(std::move(handler)); }
  void unsubscribeOnCalculateVertical(Token token) { _onCalculateVertical.disconnect(token); }

  void calculateLayoutInputHorizontal() override;
  void calculateLayoutInputVertical() override;
  // The first argument is the axis, 0 for horizontal and 1 for vertical; the flag gives the
  // stacking direction and is the same for both.
  void setLayoutHorizontal() override { setChildrenAlongAxis(0, _isVertical); }
  void setLayoutVertical() override { setChildrenAlongAxis(1, _isVertical); }

 protected:
  explicit UICustomLayoutGroup(bool isVertical) : _isVertical(isVertical) {}

 private:
  // Set only by the constructor, so a group keeps its orientation for life.
  bool _isVertical;
  engine::Signal<> _onCalculateHorizontal;
  engine::Signal<> _onCalculateVertical;
};

class UICustomHorizontalLayoutGroup final : public UICustomLayoutGroup {
 public:
  UICustomHorizontalLayoutGroup() : UICustomLayoutGroup(false) {}
};

class UICustomVerticalLayoutGroup final : public UICustomLayoutGroup {
 public:
  UICustomVerticalLayoutGroup() : UICustomLayoutGroup(true) {}
};

}  // namespace VornCore::Custom
