/*
 * Draws debug markers for two kinds of mesh outline: the silhouette seen along a view direction
 * and the open edges. Each component fetches the mesh from its own object's MeshFilter in awake(),
 * and its drawGizmos() draws nothing when no mesh was found. The vertex searches return points in
 * mesh space, so the drawing code moves them to the object's pose before placing a sphere.
 */
#include "game/terrain/OutlineVertexHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/Archive.h"
#include "framework/extensions/GizmosExtensions.h"

using engine::Vector3;

namespace VornCore {

namespace {

using Vorn::GizmosExtensions;
constexpr engine::Color kRed{1.f, 0.f, 0.f, 1.f};

// Compares positions, not indices, so vertices split for normals or seams yield one marker. The
// search is linear, which makes large outlines quadratic in cost.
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
  if (n.size() < v.size()) return out;
  // A normal exactly square to the view gives 0 and counts as facing away.
  auto facing = [&](std::uint32_t i) { return Vector3::dot(view, n[i]) < 0.f; };
  // Testing k + 2 against the size skips an incomplete last triple and stays valid for an empty
  // list, where size() - 2 would wrap around.
  for (std::size_t k = 0; k + 2 < t.size(); k += 3) {
    std::uint32_t a = t[k], b = t[k + 1], c = t[k + 2];
    bool fa = facing(a), fb = facing(b), fc = facing(c);
    // In a mixed triangle exactly two of these three tests hold, so all three corners are added.
    // With a and b facing and c not, the order is b, c, a.
    if (fa != fb) addOnce(out, v[a]), addOnce(out, v[b]);
    if (fb != fc) addOnce(out, v[b]), addOnce(out, v[c]);
    if (fa != fc) addOnce(out, v[c]), addOnce(out, v[a]);
  }
  return out;
}

void OutlineVertexHelper::drawGizmos(engine::RenderContext& context) {
  engine::Camera* camera = engine::Camera::main();
  if (!_mesh || !camera) return;
  const Vector3 view = camera->transform().forward();
  const engine::Transform& t = transform();
  for (const Vector3& p : GetOutlineVertices(view)) GizmosExtensions::DrawSphere(context, t.transformPoint(p), 0.1f, kRed);
  const auto& normals = _mesh->normals;
  for (std::size_t i = 0; i < _mesh->vertices.size() && i < normals.size(); ++i) {
    const Vector3 normal = (t.rotation() * normals[i]).normalized();
    const bool edgeOn = std::abs(Vector3::dot(view, normal)) <= _threshold;
    GizmosExtensions::DrawSphere(context, t.transformPoint(_mesh->vertices[i]), _debugPointScale,
                                 edgeOn ? engine::Color{0.f, 1.f, 0.f, 1.f} : kRed);
  }
}

void OutlineVertexHelper::serialize(engine::Archive& ar) {
  ar("_debugPointScale", _debugPointScale);
  ar("_threshold", _threshold);
}

void OutlineVertexHelper2::awake() { _mesh = meshOf(*this); }

std::vector<Vector3> OutlineVertexHelper2::GetContourVertices(const engine::Mesh& mesh) {
  std::unordered_map<Edge, int> counts;
  // An unordered_map has no dependable iteration order; this list keeps the edges in order of
  // first appearance, so the result is repeatable.
  std::vector<Edge> order;
  const auto& t = mesh.triangles;
  for (std::size_t k = 0; k + 2 < t.size(); k += 3)
    for (Edge e : {Edge(int(t[k]), int(t[k + 1])), Edge(int(t[k + 1]), int(t[k + 2])), Edge(int(t[k + 2]), int(t[k]))}) {
      if (!counts.contains(e)) order.push_back(e);
      AddEdge(counts, e);
    }
  std::vector<Vector3> out;
  // A lone triangle has three edges counted once, giving six addOnce calls but three points.
  for (const Edge& e : order)
    if (counts[e] == 1) {
      addOnce(out, mesh.vertices[std::size_t(e.VertexIndex1)]);
      addOnce(out, mesh.vertices[std::size_t(e.VertexIndex2)]);
    }
  return out;
}

void OutlineVertexHelper2::drawGizmos(engine::RenderContext& context) {
  if (!_mesh) return;
  const engine::Transform& t = transform();
  for (const Vector3& p : GetContourVertices(*_mesh))
    GizmosExtensions::DrawSphere(context, t.position() + t.rotation() * p, _debugPointScale, kRed);
}

void OutlineVertexHelper2::serialize(engine::Archive& ar) { ar("_debugPointScale", _debugPointScale); }

}  // namespace VornCore
