#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "framework/extensions/GizmoDrawer.h"

namespace Vorn {

// A point marker for designers. On the marker overlay: a sphere of its radius, solid or as its
// outline.
class TargetPoint : public engine::Component, public GizmoDrawer {
 public:
  engine::Vector3 worldPosition() const { return transform().position(); }

  void drawGizmos(engine::RenderContext& context) override;
  void serialize(engine::Archive& ar) override;

 private:
  engine::Ref<engine::Transform> _ancestor;
  std::string _targetName;
  engine::Color _gizmoColor{1.f, 0.f, 1.f, 1.f};
  float _gizmoRadius = 1.f;
  bool _showWireframe = false;
};

}  // namespace Vorn
