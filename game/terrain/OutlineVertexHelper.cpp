/*
 * Extracts two kinds of outline from triangle meshes. The first helper compares the normals at
 * each triangle's corners with a view direction, using the mesh its awake picked up. The second
 * counts how many triangles use each edge of a mesh handed to it. Both gather positions through
 * addOnce, so vertices that differ only in index merge.
 */
#include "game/terrain/OutlineVertexHelper.h"

#include <algorithm>

#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/Archive.h"

using engine::Vector3;

namespace VornCore {

namespace {

void addOnce(std::vector<Vector3>& out, Vector3 p) {
  if (std::find(out.begin(), out.end(), p) == out.end()) out.push_back(p);
}

std::shared_ptr<engine::Mesh> meshOf(const engine::Component& c) {
  auto* filter = c.getComponent<engine::MeshFilter>();
  return filter ? filter->mesh : nullptr;
}

}  // namespace

void OutlineVertexHelper::awake() { _mesh = meshOf(*this); }

std::vector<Vector3> OutlineVertexHelper::GetOutlineVertices(Vector3 view) const {
  std::vector<Vector3> out;
  if (!_mesh) return out;
  const auto& v = _mesh->vertices;
  const auto& n = _mesh->normals;
  const auto& t = _mesh->triangles;
  // facing indexes the normals by vertex number, so a mesh with too few of them yields no outline.
  if (n.size() < v.size()) return out;
  // A normal against the view gives a negative dot product: view (0,0,1) and normal (0,0,-1) give
  // -1. A perpendicular normal counts as facing away.
  auto facing = [&](std::uint32_t i) { return Vector3::dot(view, n[i]) < 0.f; };
  for (std::size_t k = 0; k + 2 < t.size(); k += 3) {
    std::uint32_t a = t[k], b = t[k + 1], c = t[k + 2];
    bool fa = facing(a), fb = facing(b), fc = facing(c);
    // In a mixed triangle exactly two of the three edges differ, and together they touch all three
    // corners. A uniform triangle adds nothing.
    if (fa != fb) addOnce(out, v[a]), addOnce(out, v[b]);
    if (fb != fc) addOnce(out, v[b]), addOnce(out, v[c]);
    if (fa != fc) addOnce(out, v[c]), addOnce(out, v[a]);
  }
  return out;
}

void OutlineVertexHelper::serialize(engine::Archive& ar) {
  ar("_debugPointScale", _debugPointScale);
  ar("_threshold", _threshold);
}

void OutlineVertexHelper2::awake() { _mesh = meshOf(*this); }

std::vector<Vector3> OutlineVertexHelper2::GetContourVertices(const engine::Mesh& mesh) {
  std::unordered_map<Edge, int> counts;
  std::vector<Edge> order;
  const auto& t = mesh.triangles;
  for (std::size_t k = 0; k + 2 < t.size(); k += 3)
    for (Edge e : {Edge(int(t[k]), int(t[k + 1])), Edge(int(t[k + 1]), int(t[k + 2])), Edge(int(t[k + 2]), int(t[k]))}) {
      // The check must precede AddEdge, which creates the entry. The separate list keeps
      // first-seen order, which the unordered map does not.
      if (!counts.contains(e)) order.push_back(e);
      AddEdge(counts, e);
    }
  std::vector<Vector3> out;
  // Triangles 0 1 2 and 2 1 3 share edge 1-2, which counts twice and drops out; the other four
  // edges remain. Edges match by index, so a seam with duplicated vertices counts as boundary.
  for (const Edge& e : order)
    if (counts[e] == 1) {
      addOnce(out, mesh.vertices[std::size_t(e.VertexIndex1)]);
      addOnce(out, mesh.vertices[std::size_t(e.VertexIndex2)]);
    }
  return out;
}

void OutlineVertexHelper2::serialize(engine::Archive& ar) { ar("_debugPointScale", _debugPointScale); }

}  // namespace VornCore
