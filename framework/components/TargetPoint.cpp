/*
 * Lists the point marker's fields for the archive under fixed string keys, which stored content
 * has to match.
 */
#include "framework/components/TargetPoint.h"

#include "engine/serial/Archive.h"

namespace Vorn {

void TargetPoint::serialize(engine::Archive& ar) {
  ar("_ancestor", _ancestor);
  ar("_targetName", _targetName);
  ar("_gizmoColor", _gizmoColor);
  ar("_gizmoRadius", _gizmoRadius);
  ar("_showWireframe", _showWireframe);
}

}  // namespace Vorn
