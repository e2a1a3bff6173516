#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/terrain/IClipArea.h"

namespace VornCore {

// Recomputes a tool's path preview every frame while active and hands it to its kind's shared
// preview module. Concrete drawers stop their module when deactivated.
class BaseDrawer : public engine::Component {
 public:
  virtual void initialize(IClipArea& clipArea) {
    _clipArea = &clipArea;
    deactivate();
  }
  virtual void activate() { _isActivated = true; }
  virtual void deactivate() { _isActivated = false; }
  virtual void show() {}
  virtual void hide() {}
  bool isActivated() const { return _isActivated; }

 protected:
  void update() override {
    if (_isActivated) onDrawLogic();
  }
  virtual void onDrawLogic() {}
  // Pointer notices on the drawer's own object; the tools take their touches through their
  // controllers, so these stay empty.
  virtual void OnMouseDown() {}
  virtual void OnMouseUp() {}
  virtual void OnMouseMove() {}

  bool _isActivated = false;
  engine::Ref<IClipArea> _clipArea;
};

}  // namespace VornCore
