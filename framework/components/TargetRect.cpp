/*
 * Draws the box marker and serializes its look. The box follows the object's position and
 * rotation, but _size is passed on as it stands, so the transform's scale is not multiplied in.
 */
#include "framework/components/TargetRect.h"

#include "engine/scene/Transform.h"
#include "engine/serial/Archive.h"
#include "framework/extensions/GizmosExtensions.h"

namespace VornCore {

engine::Vector3 TargetRect::worldPosition() const { return transform().position(); }

void TargetRect::drawGizmos(engine::RenderContext& context) {
  const engine::Quaternion rotation = transform().rotation();
  if (_showWireframe) {
    Vorn::GizmosExtensions::DrawWireCube(context, worldPosition(), _size, rotation, _gizmoColor);
  } else {
    Vorn::GizmosExtensions::DrawCube(context, worldPosition(), _size, rotation, _gizmoColor);
  }
}

void TargetRect::serialize(engine::Archive& ar) {
  ar("_gizmoColor", _gizmoColor);
  ar("_size", _size);
  ar("_showWireframe", _showWireframe);
}

}  // namespace VornCore
