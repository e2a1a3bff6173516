/*
 * Shows sprites from a list on an image, either through a timed routine started on enabling or by
 * explicit calls. Both ways end in show, which expects a valid index and does nothing without an
 * image.
 */
#include "framework/ui/UIAnimator.h"

#include <stdexcept>
#include <string>

#include "engine/routine/Wait.h"
#include "engine/serial/Archive.h"
#include "engine/ui/Image.h"

namespace Vorn::UI {

void UIAnimator::onEnable() {
  _frameIndex = 0;
  if (!_controlManually && _image && !_sprites.empty()) {
    startRoutine(C_Animate());
    return;
  }
  // Without sprites there is nothing to show.
  if (!_sprites.empty()) show(0);
}

engine::Routine UIAnimator::C_Animate() {
  int count = int(_sprites.size());
  int i = 0;
  while (_animate && count > 0) {
    show(i % count);
    // The pass time is shared equally: 4 sprites over 1 second stay 0.25 seconds each.
    co_await engine::waitSeconds(_animationCompleteTime / float(count));
    ++i;
    // Checked after the wait, so the last sprite of a single pass gets its full time and then
    // stays on the image.
    if (!_loop && i >= count) _animate = false;
  }
}

void UIAnimator::nextFrame() {
  if (_sprites.empty()) return;
  // The modulo wraps around: with 3 sprites, index 2 is followed by 0.
  _frameIndex = (_frameIndex + 1) % int(_sprites.size());
  show(_frameIndex);
}

void UIAnimator::setFrame(int index) {
  if (index < 0 || index >= int(_sprites.size()))
    throw std::out_of_range("[UIAnimator::setFrame(int _)] index:" + std::to_string(index) + " is out of bounds.");
  show(index);
}

void UIAnimator::show(int index) {
  if (engine::Image* image = _image.get()) image->sprite = _sprites[std::size_t(index)];
}

void UIAnimator::serialize(engine::Archive& ar) {
  ar("_image", _image);
  ar("_sprites", _sprites);
  ar("_animationCompleteTime", _animationCompleteTime);
  ar("_loop", _loop);
  ar("_controlManually", _controlManually);
  ar("_animate", _animate);
}

}  // namespace Vorn::UI
