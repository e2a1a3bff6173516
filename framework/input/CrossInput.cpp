/*
 * Reduces touch input to mouse-style queries by looking at touch 0 alone. The queries keep no
 * state and read the current input on each call, so they follow the phase that touch has at that
 * moment. OnUpdate turns the same queries into signals and has to be called once per frame for
 * listeners to hear each phase once.
 */
#include "framework/input/CrossInput.h"

#include <optional>

#include "engine/input/Input.h"
#include "framework/extensions/VornExtensions.h"

namespace VornCore::InputSystem {

namespace {
std::optional<engine::TouchPhase> firstPhase() {
  const engine::Input& input = engine::Input::current();
  // An empty optional compares unequal to every phase, so the button queries need no touch check
  // of their own.
  if (input.touchCount() <= 0) return std::nullopt;
  return input.getTouch(0).phase;
}
}  // namespace

bool CrossInput::GetMouseButtonDown() { return firstPhase() == engine::TouchPhase::Began; }

bool CrossInput::GetMouseButtonUp() {
  auto phase = firstPhase();
  return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled;
}

bool CrossInput::GetMouseButton() {
  // The frame of the press itself is Began and does not count as held.
  auto phase = firstPhase();
  return phase == engine::TouchPhase::Moved || phase == engine::TouchPhase::Stationary;
}

bool CrossInput::hasAnyInput() { return engine::Input::current().touchCount() > 0; }

engine::Vector3 CrossInput::mousePosition() {
  const engine::Input& input = engine::Input::current();
  // The zero vector is also a valid touch position; hasAnyInput tells the two apart.
  if (input.touchCount() <= 0) return {};
  engine::Vector2 p = input.getTouch(0).position;
  return {p.x, p.y, 0.f};
}

bool CrossInput::IsPointerOverGameObject() { return Vorn::VornExtensions::IsPointerOverUIElement(); }

void CrossInput::OnUpdate() {
  if (GetMouseButtonDown()) {
    onMouseButtonDown.emit();
  } else if (GetMouseButtonUp()) {
    onMouseButtonUp.emit();
  } else if (GetMouseButton()) {
    onMouseButton.emit();
  }
}

}  // namespace VornCore::InputSystem
