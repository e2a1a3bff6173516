#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "framework/extensions/GizmoDrawer.h"

namespace VornCore {

// A box marker; obstacles size it to their clip area. On the marker overlay: a box of its size,
// solid or as its outline.
class TargetRect : public engine::Component, public Vorn::GizmoDrawer {
 public:
  void setSize(engine::Vector3 size) { _size = size; }
  engine::Vector3 worldPosition() const;

  void drawGizmos(engine::RenderContext& context) override;
  void serialize(engine::Archive& ar) override;

 private:
  engine::Color _gizmoColor{1.f, 0.f, 1.f, 1.f};
  engine::Vector3 _size{5.f, 1.f, 3.f};
  bool _showWireframe = false;
};

}  // namespace VornCore
