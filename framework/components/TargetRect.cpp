/*
 * Reads the box marker's position from its transform and lists its stored fields for the archive
 * under fixed keys.
 */
#include "framework/components/TargetRect.h"

#include "engine/scene/Transform.h"
#include "engine/serial/Archive.h"

namespace VornCore {

engine::Vector3 TargetRect::worldPosition() const { return transform().position(); }

void TargetRect::serialize(engine::Archive& ar) {
  ar("_gizmoColor", _gizmoColor);
  ar("_size", _size);
  ar("_showWireframe", _showWireframe);
}

}  // namespace VornCore
