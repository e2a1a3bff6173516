#pragma once

#include "engine/scene/Component.h"

namespace engine {

// The scene's UI event system: routes pointer events to UI elements. One per loaded set of
// scenes is expected.
class EventSystem : public Component {
 public:
  // The first live, active event system, or null.
  static EventSystem* current();
};

}  // namespace engine
