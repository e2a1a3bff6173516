#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

// A panel shown and hidden by activating its object.
class GamePanelBase : public engine::Component {
 public:
  void show() { gameObject().setActive(true); }
  void hide() { gameObject().setActive(false); }
};
