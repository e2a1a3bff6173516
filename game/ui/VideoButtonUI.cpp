/*
 * Shows a price or a video offer on one button and passes presses to a delegate. setStatus() picks
 * the visible parts, and two flags pick the press path. _useAsButton with _useInstantClick reports
 * on pointer down, _useAsButton alone reports through the bounce that onClick() starts, and with
 * neither flag a pointer click is handed to the parents.
 */
#include "game/ui/VideoButtonUI.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/serial/Archive.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/helpers/Helper.h"

namespace VornCore {

namespace {
// Parts that are not linked are skipped, so a layout may leave some out.
void showIf(const engine::Component* part, bool shown) {
  if (part) part->gameObject().setActive(shown);
}
}  // namespace

void VideoButtonUI::setStatus(VideoStatus status) {
  _status = status;
  // Deactive is only recorded; texts and icons stay as the last status left them.
  if (status == VideoStatus::Deactive) return;
  bool ads = status == VideoStatus::Ads;
  showIf(_freeConstText.get(), ads);
  showIf(_videoPlayIcon.get(), ads);
  showIf(_costText.get(), !ads);
  showIf(_moneyIcon.get(), !ads);
}

void VideoButtonUI::updateData(float cost, VideoStatus status) {
  setButtonInteractionState(_useAsButton);
  if (engine::Text* label = _costText.get()) label->setText(Vorn::Utility::Helper::AbbreviateNumber(cost, true));
  setStatus(status);
}

void VideoButtonUI::onClick() {
  pressFeedback();
  if (!_useAsButton || _useInstantClick) return tellDelegate();
  executeVideoButtonLogic();
}

void VideoButtonUI::onDown() {
  if (!(_useAsButton && _useInstantClick)) return tellDelegate();
  pressFeedback();
  executeVideoButtonLogicWithoutAnimation();
}

// The delegate is told from the callback handed to bounce(), not directly.
void VideoButtonUI::executeVideoButtonLogic() {
  bounce([this] { tellDelegate(); });
}

void VideoButtonUI::executeVideoButtonLogicWithoutAnimation() {
  // The running scale tween is killed first and the delegate hears next. The new bounce carries no
  // callback, so this call reports the press once.
  _scaleUpAndDownTween.kill();
  tellDelegate();
  bounce(nullptr);
}

void VideoButtonUI::onPointerDown(engine::PointerEventData&) {
  if (_useAsButton && _useInstantClick) onDown();
}

void VideoButtonUI::onPointerClick(engine::PointerEventData& data) {
  if (_useAsButton || _useInstantClick) return;
  // Shown as a plain label, the button lets its parents take the click.
  engine::Transform* parent = transform().parent();
  // The search starts at the parent, because this object is itself a click handler and would
  // otherwise be found again.
  engine::ExecuteEvents::executeHierarchy<engine::IPointerClickHandler>(
      parent ? &parent->gameObject() : nullptr, [&](engine::IPointerClickHandler& h) { h.onPointerClick(data); });
}

void VideoButtonUI::tellDelegate() {
  // No class of the game implements the delegate yet: an unset one is skipped.
  if (VideoButtonDelegate* d = _delegate.get()) d->onVideoButtonClick(*this);
}

void VideoButtonUI::serialize(engine::Archive& ar) {
  ar("_useAsButton", _useAsButton);
  ar("_freeConstText", _freeConstText);
  ar("_costText", _costText);
  ar("_videoPlayIcon", _videoPlayIcon);
  ar("_moneyIcon", _moneyIcon);
  ar("_useInstantClick", _useInstantClick);
  ar("_status", _status);
  RewardButton::serialize(ar);
}

}  // namespace VornCore
