#pragma once

#include "engine/core/Ref.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Component.h"
#include "engine/serial/Archive.h"

namespace Vorn {

// A rig virtual camera filed under a type. Switching activates or deactivates the rig camera's
// object; the rig's brain films the live one with the highest priority.
template <class TCameraType>
class BaseVornVirtualCamera : public engine::Component {
 public:
  TCameraType type() const { return _type; }
  engine::VirtualCamera* virtualCamera() const { return _virtualCamera.get(); }
  int getCameraPriority() const {
    engine::VirtualCamera* rig = _virtualCamera.get();
    return rig ? rig->priority : 0;
  }
  bool isActive() const { return _isActive; }

  void activate() { setLive(true); }
  void deactivate() { setLive(false); }

  void serialize(engine::Archive& ar) override {
    ar("_type", _type);
    ar("_virtualCamera", _virtualCamera);
  }

 protected:
  TCameraType _type{};
  engine::Ref<engine::VirtualCamera> _virtualCamera;
  bool _isActive = false;

 private:
  void setLive(bool live) {
    _isActive = live;
    if (engine::VirtualCamera* rig = _virtualCamera.get()) rig->gameObject().setActive(live);
  }
};

}  // namespace Vorn
