#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/PhysicsMaterial2D.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "game/terrain/BlockSimplification.h"
#include "game/terrain/IntPoint.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

// One cell of a destructible terrain: its solid ground as integer polygons, shown as a mesh with a
// flat front face (z = 0, facing -z) and side walls to z = depth, with two-sided edge colliders
// along the contour runs that do not lie on a cell border.
class DestructibleBlock : public engine::Component {
 public:
  void initialize(std::shared_ptr<BlockSimplification> simplification,
                  engine::Ref<engine::PhysicsMaterial2D> edgePhysicsMaterial2D);
  // The terrain's material on the block's mesh renderer.
  void SetMaterial(engine::Material* material);

  const IntPolygons& Polygons() const { return polygons; }
  const std::vector<engine::Ref<engine::EdgeCollider2D>>& Colliders() const { return colliders; }
  const std::shared_ptr<engine::Mesh>& Mesh() const { return mesh; }
  engine::MeshRenderer* MeshRenderer() const { return meshRenderer.get(); }

  // Simplifies inPolygons into the block's polygons and rebuilds mesh and colliders from them.
  // width and height are the terrain's (texture mapping), depth its thickness.
  void UpdateGeometryWithMoreVertices(const IntPolygons& inPolygons, float width, float height, float depth);
  // Brings the edge colliders to one per polyline, reusing them in list order.
  void UpdateColliders(const Polylines& edgesList);

 protected:
  void awake() override;
  void onDestroy() override;

 private:
  void buildFrontFaces(float width, float height);

  IntPolygons polygons;
  std::vector<engine::Ref<engine::EdgeCollider2D>> colliders;
  std::shared_ptr<engine::Mesh> mesh;
  engine::Ref<engine::MeshRenderer> meshRenderer;
  std::shared_ptr<BlockSimplification> _blockSimplification;
  engine::Ref<engine::PhysicsMaterial2D> _edgePhysicsMaterial2D;
};
