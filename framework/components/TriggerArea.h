#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/ContactReceiver3D.h"
#include "engine/scene/Component.h"
#include "framework/extensions/GizmoDrawer.h"

namespace Vorn {

// A 3D trigger volume that raises designer-named events when another collider enters or
// leaves it: broadcast, or propagated up from this object.
// On the marker overlay it shows its collider's bounds: solid, or as an outline a tenth larger
// with a small sphere at its centre.
class TriggerArea : public engine::Component, public engine::ContactReceiver3D, public GizmoDrawer {
 public:
  void drawGizmos(engine::RenderContext& context) override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
  void serialize(engine::Archive& ar) override;

 protected:
  void start() override;

 private:
  void raise(const std::string& eventName, engine::Collider& other);

  engine::Ref<engine::Collider> _triggerCollider;
  bool _useWireframe = false;
  engine::Color _color{1.f, 0.f, 0.f, 1.f};
  std::string _triggerEnterEventName = "TriggerArea.DefaultEnterEvent";
  std::string _triggerExitEventName = "TriggerArea.DefaultExitEvent";
  bool _useGlobalDispatch = false;
};

}  // namespace Vorn
