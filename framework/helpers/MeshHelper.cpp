/*
 * Builds a copy of a mesh whose UVs come from where its transformed vertices lie within a bounds;
 * the source mesh is not changed.
 */
#include "framework/helpers/MeshHelper.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace {
float along(float value, float min, float max) {
  if (max - min == 0.f) return 0.f;
  return std::clamp((value - min) / (max - min), 0.f, 1.f);
}
}  // namespace

std::shared_ptr<engine::Mesh> MeshHelper::projectUVS(const engine::Mesh& mesh, const engine::Transform& transform,
                                                     const engine::Bounds& bounds) {
  auto copy = std::make_shared<engine::Mesh>();
  // Only vertices, normals and triangles are carried over, next to the new UVs.
  copy->vertices = mesh.vertices;
  copy->normals = mesh.normals;
  copy->triangles = mesh.triangles;
  copy->uv.clear();
  for (engine::Vector3 v : mesh.vertices) copy->uv.push_back(projectUV(transform, bounds, v));
  copy->markChanged();
  return copy;
}

engine::Vector2 MeshHelper::projectUV(const engine::Transform& transform, const engine::Bounds& bounds,
                                      engine::Vector3 position) {
  // position is in the transform's own space, while bounds must be in the space transformPoint
  // returns. An x of 0 between -2 and 6 gives 0.25.
  engine::Vector3 p = transform.transformPoint(position);
  engine::Vector3 min = bounds.min();
  engine::Vector3 max = bounds.max();
  return {along(p.x, min.x, max.x), along(p.z, min.z, max.z)};
}
