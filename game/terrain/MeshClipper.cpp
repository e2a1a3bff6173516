/*
 * Turns the mesh found beside a child box collider into a clip polygon. awake finds the collider
 * and gives its mesh filter a private mesh; onBuildVertices then derives the outline from that
 * mesh and refreshes the bounds. Where there is no collider, the bounds and overlap queries fall
 * back to the base shape.
 */
#include "game/terrain/MeshClipper.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

using engine::Vector2;
using engine::Vector3;

namespace VornCore {

void MeshClipper::awake() {
  BaseClipper::awake();
  engine::BoxCollider* collider = getComponentInChildren<engine::BoxCollider>(true);
  _collider = collider;
  if (!collider) return;
  _meshFilter = collider->getComponent<engine::MeshFilter>();
  if (engine::MeshFilter* filter = _meshFilter.get()) {
    // An instance of its own, so rebuilding never touches a shared mesh.
    _mesh = std::make_shared<engine::Mesh>();
    // With no source mesh the new one stays empty, and so does the outline built from it.
    if (filter->mesh) {
      _mesh->vertices = filter->mesh->vertices;
      _mesh->normals = filter->mesh->normals;
      _mesh->uv = filter->mesh->uv;
      _mesh->triangles = filter->mesh->triangles;
    }
    filter->mesh = _mesh;
  }
}

void MeshClipper::buildMeshVertices() {
  _vertices.clear();
  if (!_mesh) return;
  const std::vector<Vector3>& mesh = _mesh->vertices;
  if (_movementPhase == MovementPhase::Moved && mesh.size() >= 3) {
    Vector3 up{0.f, sweepLength(), 0.f};
    // Vertex 0 appears only lifted. With a sweep of 2, (0,1), (-1,0), (1,0) become (0,3), (-1,2),
    // (-1,0), (1,0), (1,2).
    _vertices = {mesh[0] + up, mesh[1] + up, mesh[1], mesh[2], mesh[2] + up};
  } else {
    _vertices = mesh;
  }
}

const std::vector<Vector3>& MeshClipper::onBuildVertices() {
  buildMeshVertices();
  // Must follow the build, because the bounds update returns early on an empty outline.
  updateBoundsData();
  return _vertices;
}

void MeshClipper::updateBoundsData() {
  if (_vertices.empty()) return;
  updateVertexSpaces(true);
  if (engine::BoxCollider* collider = _collider.get()) {
    engine::Bounds b = collider->bounds();
    _lowerPointWS = b.min().xy();
    _upperPointWS = b.max().xy();
  }
}

Vector2 MeshClipper::pivot() const { return _clipArea ? _clipArea->terrainPivot() : Vector2{}; }

ClipBounds MeshClipper::GetBounds() {
  engine::BoxCollider* collider = _collider.get();
  if (!collider) return BaseClipper::GetBounds();
  engine::Bounds b = collider->bounds();
  // The collider reports world space, so the pivot is taken off: a world x of 12 with the pivot at
  // 10 gives 2.
  return {b.min().xy() - pivot(), b.max().xy() - pivot()};
}

bool MeshClipper::CheckBlockOverlapping(Vector2 p, float s) {
  engine::BoxCollider* collider = _collider.get();
  if (!collider) return BaseClipper::CheckBlockOverlapping(p, s);
  engine::Bounds b = collider->bounds();
  Vector2 lower = b.min().xy() - pivot();
  // A rectangle starts at its lower left corner, so a cell centred at (5, 5) with side 2 starts at
  // (4, 4). Extents are half sizes, hence the doubling.
  return hasRectangleCollision(Rectangle(p.x - s / 2.f, p.y - s / 2.f, s, s),
                               Rectangle(lower.x, lower.y, 2.f * b.extents.x, 2.f * b.extents.y));
}

}  // namespace VornCore
