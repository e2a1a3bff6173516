#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "game/terrain/BaseClipper.h"

namespace VornCore {

// A shape whose polygon is the outline mesh of a 3D box-collider object (its vertex order traces
// the shape). Its bounds follow the box collider at the current pose.
class MeshClipper : public BaseClipper {
 public:
  ClipBounds GetBounds() override;
  bool CheckBlockOverlapping(engine::Vector2 blockPointTS, float blockSize) override;

 protected:
  void awake() override;
  const std::vector<engine::Vector3>& onBuildVertices() override;
  void updateBoundsData() override;
  // The swept outline: the first three mesh vertices stretched by the sweep along +y.
  void buildMeshVertices();
  engine::Vector2 pivot() const;

  engine::Ref<engine::BoxCollider> _collider;
  engine::Ref<engine::MeshFilter> _meshFilter;
  std::shared_ptr<engine::Mesh> _mesh;
};

// The drill head: a mesh shape whose bounds and overlap test are the base shape's, so they include
// the sweep.
class DrillClipper : public MeshClipper {
 public:
  ClipBounds GetBounds() override { return BaseClipper::GetBounds(); }
  bool CheckBlockOverlapping(engine::Vector2 blockPointTS, float blockSize) override {
    return BaseClipper::CheckBlockOverlapping(blockPointTS, blockSize);
  }
  const IntPolygon& GetVertices() override { return _vertices2i; }
  // Debug function: rebuild for the current phase and pose, then clip.
  void MovedPhaseTest() {
    onBuildVertices();
    clip();
  }

 protected:
  void updateBoundsData() override { BaseClipper::updateBoundsData(); }
};

}  // namespace VornCore
