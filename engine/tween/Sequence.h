#pragma once

#include "engine/tween/Tween.h"

namespace engine {

// A timeline of tweens, intervals and callbacks, played, looped and killed as one tween.
// Build it before it starts (the engine's next update); a tween placed in it belongs to it
// from then on: its own delay shifts its place, and it is no longer controlled on its own.
// A sequence's default ease is Linear (its tweens keep their own eases).
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(TweenId id) : Tween(id) {}

  // At the current end of the timeline.
  Sequence& append(Tween tween);
  // At the same time as the last appended, joined or inserted item.
  Sequence& join(Tween tween);
  Sequence& insert(float atTime, Tween tween);
  Sequence& appendInterval(float seconds);
  // Moves everything placed so far later by `seconds`.
  Sequence& prependInterval(float seconds);
  Sequence& appendCallback(Callback callback);
  Sequence& insertCallback(float atTime, Callback callback);
};

}  // namespace engine
