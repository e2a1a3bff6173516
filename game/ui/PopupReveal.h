#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace VornCore {

// The steps the level-end popups build their entrances from.
namespace PopupReveal {

// Switches the part on and grows it from nothing to full size.
engine::Tween popIn(engine::Component& part, float duration, engine::Ease ease);
// From clear to opaque; the engine's default ease unless one is given.
engine::Tween fadeIn(engine::CanvasGroup& group, float duration);
engine::Tween fadeIn(engine::CanvasGroup& group, float duration, engine::Ease ease);
// Null-safe switch for an optional designer part.
void setActive(engine::Component* part, bool active);

}  // namespace PopupReveal
}  // namespace VornCore
