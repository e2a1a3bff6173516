#pragma once

#include <vector>

#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// The scene's UI event system: each frame, in its own update, it reads touch 0 from
// Input::current() and sends pointer down, up, click, enter, exit and drag notices to UI
// objects. It runs after other components' updates (execution order 1000), so code reading the
// pointer on a release frame still sees that frame's hover state before the exit goes out.
//
// Enter and exit follow the pointer while it is down, whether or not the press began on UI. A
// click goes to the nearest object up from the pressed one with a click handler, when the
// release is over that same handler. One event system per loaded set of scenes is expected.
class EventSystem : public Component {
 public:
  // Movement in pixels from the press before a drag begins.
  int pixelDragThreshold = 10;

  // The first live, active event system, or null.
  static EventSystem* current();

  // Every UI graphic under the screen point that takes rays, topmost first: active and enabled,
  // ray-cast target on, under an active canvas, no canvas group above that stops blocking.
  static std::vector<RaycastResult> raycastAll(Vector2 screenPosition);
  // Whether the pointer (touch 0, else the mouse) is over a UI object now.
  bool isPointerOverGameObject() const;

  const PointerEventData& pointerData() const { return _pointer; }
  int executionOrder() const override { return 1000; }
  void serialize(Archive& ar) override;

 protected:
  void update() override;
  void onDisable() override;

 private:
  void press(GameObject* over);
  void release(GameObject* over);
  void drag();
  void hover(GameObject* newEnter);

  PointerEventData _pointer;
  bool _down = false;
};

}  // namespace engine
