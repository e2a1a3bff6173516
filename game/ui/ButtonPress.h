#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace engine {
class Button;
class Component;
}  // namespace engine

namespace VornCore {

// What every reward button does at once on a press: a heavy pulse, the click sound, and no
// more presses until it is made interactable again.
void pressFeedback(engine::Button* button);

// Kills `tween` (if running) and replaces it with a scale of the owner up by `factor` and back
// over `duration`, tied to the owner's life. The scale ends at one, killed or completed; only a
// completed bounce calls `onComplete`.
void bounceScale(engine::Tween& tween, engine::Component& owner, float factor, float duration,
                 std::function<void()> onComplete);

}  // namespace VornCore
