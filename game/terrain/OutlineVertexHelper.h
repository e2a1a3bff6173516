#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "framework/extensions/GizmoDrawer.h"
#include "game/terrain/Edge.h"

namespace VornCore {

// Finds the silhouette of its object's mesh seen along a view direction (an inspection aid). On
// the marker overlay: the silhouette seen by the main camera in red, then every vertex, green
// where its normal is almost square to the view.
class OutlineVertexHelper : public engine::Component, public Vorn::GizmoDrawer {
 public:
  void drawGizmos(engine::RenderContext& context) override;
  // Vertices of triangles whose vertex normals turn from facing the view to facing away, each
  // position once in order of first appearance, in mesh space.
  std::vector<engine::Vector3> GetOutlineVertices(engine::Vector3 viewDirection) const;
  void serialize(engine::Archive& ar) override;

 protected:
  void awake() override;

 private:
  std::shared_ptr<engine::Mesh> _mesh;
  float _debugPointScale = 0.1f;
  float _threshold = 0.01f;
};

// Finds the open (boundary) edges of a mesh (an inspection aid). On the marker overlay: the open
// edges' vertices in red.
class OutlineVertexHelper2 : public engine::Component, public Vorn::GizmoDrawer {
 public:
  void drawGizmos(engine::RenderContext& context) override;
  // Positions on edges used by exactly one triangle, each once, in mesh space.
  static std::vector<engine::Vector3> GetContourVertices(const engine::Mesh& mesh);
  static void AddEdge(std::unordered_map<Edge, int>& edgeCount, Edge edge) { ++edgeCount[edge]; }
  void serialize(engine::Archive& ar) override;

 protected:
  void awake() override;

 private:
  std::shared_ptr<engine::Mesh> _mesh;
  float _debugPointScale = 0.1f;
};

}  // namespace VornCore

class DigRender : public engine::Component {
 public:
  enum class BlendType { Add = 0, Sub = 1 };
};
