/*
 * Draws the marker at the object's current world position and serializes its settings. Drawing
 * reads the colour, radius and wireframe flag; _ancestor and _targetName are only carried through
 * serialize and do not affect the picture.
 */
#include "framework/components/TargetPoint.h"

#include "engine/serial/Archive.h"
#include "framework/extensions/GizmosExtensions.h"

namespace Vorn {

void TargetPoint::drawGizmos(engine::RenderContext& context) {
  if (_showWireframe) {
    GizmosExtensions::DrawWireSphere(context, worldPosition(), _gizmoRadius, engine::Quaternion::identity(), _gizmoColor);
  } else {
    GizmosExtensions::DrawSphere(context, worldPosition(), _gizmoRadius, _gizmoColor);
  }
}

void TargetPoint::serialize(engine::Archive& ar) {
  ar("_ancestor", _ancestor);
  ar("_targetName", _targetName);
  ar("_gizmoColor", _gizmoColor);
  ar("_gizmoRadius", _gizmoRadius);
  ar("_showWireframe", _showWireframe);
}

}  // namespace Vorn
