#include "game/terrain/DestructibleBlock.h"

#include <algorithm>
#include <cmath>

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRuntime.h"
#include "game/terrain/Triangulate.h"
#include "game/terrain/VectorEx.h"

using engine::Vector2;
using engine::Vector3;

namespace {

using Ring = std::vector<std::uint32_t>;

double signedArea(const IntPolygon& polygon) {
  double area = 0.0;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
    area += double(polygon[j].X) * double(polygon[i].Y) - double(polygon[i].X) * double(polygon[j].Y);
  return area * 0.5;
}

bool contains(const IntPolygon& polygon, IntPoint p) {
  bool inside = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const IntPoint &a = polygon[i], &b = polygon[j];
    if ((a.Y > p.Y) != (b.Y > p.Y) &&
        double(p.X) < double(b.X - a.X) * double(p.Y - a.Y) / double(b.Y - a.Y) + double(a.X))
      inside = !inside;
  }
  return inside;
}

// True when the open segments cross; segments that share an end point do not count.
bool crosses(IntPoint a, IntPoint b, IntPoint c, IntPoint d) {
  if (a == c || a == d || b == c || b == d) return false;
  auto sign = [](__int128 v) { return (v > 0) - (v < 0); };
  int d1 = sign(orient(a, b, c)), d2 = sign(orient(a, b, d)), d3 = sign(orient(c, d, a)), d4 = sign(orient(c, d, b));
  if (d1 * d2 < 0 && d3 * d4 < 0) return true;
  auto onSegment = [](IntPoint p, IntPoint q, IntPoint r) {  // r on p-q, collinear already known
    return std::min(p.X, q.X) <= r.X && r.X <= std::max(p.X, q.X) && std::min(p.Y, q.Y) <= r.Y && r.Y <= std::max(p.Y, q.Y);
  };
  return (d1 == 0 && onSegment(a, b, c)) || (d2 == 0 && onSegment(a, b, d)) || (d3 == 0 && onSegment(c, d, a)) ||
         (d4 == 0 && onSegment(c, d, b));
}

bool ringCrosses(const Ring& ring, const std::vector<IntPoint>& at, IntPoint a, IntPoint b) {
  for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
    if (crosses(a, b, at[ring[j]], at[ring[i]])) return true;
  return false;
}

// p strictly between the ends of segment a-b.
bool onSegment(IntPoint a, IntPoint b, IntPoint p) {
  return !(p == a) && !(p == b) && orient(a, b, p) == 0 && std::min(a.X, b.X) <= p.X && p.X <= std::max(a.X, b.X) &&
         std::min(a.Y, b.Y) <= p.Y && p.Y <= std::max(a.Y, b.Y);
}

// Whether hole lies inside outer, judged by its first point off outer's outline (a hole may
// touch the outline).
bool holeInside(const IntPolygon& outer, const IntPolygon& hole) {
  for (const IntPoint& p : hole) {
    bool onOutline = false;
    for (std::size_t i = 0, j = outer.size() - 1; i < outer.size() && !onOutline; j = i++)
      onOutline = p == outer[i] || onSegment(outer[j], outer[i], p);
    if (!onOutline) return contains(outer, p);
  }
  return false;
}

// Whether the direction q - p lies strictly inside the ring's corner at p, between its previous
// vertex a and next vertex b. The ring runs clockwise, so its inside turns counter-clockwise from
// p -> a to p -> b.
bool insideCorner(IntPoint a, IntPoint p, IntPoint b, IntPoint q) {
  if (orient(p, a, b) > 0) return orient(p, a, q) > 0 && orient(p, q, b) > 0;
  return !(orient(p, b, q) >= 0 && orient(p, q, a) >= 0);
}

// A hole that touches the ring at one of its vertices joins the ring right there: the ring runs
// to the touching point, round the hole, and on from the same point. A bridge to that point would
// run along the hole's own edge, which leaves the ear clipping a ring it covers twice.
bool spliceTouchingHole(Ring& outer, const Ring& hole, const std::vector<IntPoint>& at) {
  const std::size_t n = outer.size(), m = hole.size();
  for (std::size_t j = 0; j < m; ++j) {
    IntPoint p = at[hole[j]];
    IntPoint after = at[hole[(j + 1) % m]], before = at[hole[(j + m - 1) % m]];
    for (std::size_t c = 0; c < n; ++c) {
      // Touching the ring's vertex c, or the inside of its edge from c to c + 1.
      IntPoint here = at[outer[c]], b = at[outer[(c + 1) % n]];
      bool onVertex = here == p;
      if (!onVertex && !onSegment(here, b, p)) continue;
      IntPoint a = onVertex ? at[outer[(c + n - 1) % n]] : here;
      if (!insideCorner(a, p, b, after) || !insideCorner(a, p, b, before)) continue;
      Ring spliced;
      spliced.reserve(n + m + 1);
      spliced.insert(spliced.end(), outer.begin(), outer.begin() + std::ptrdiff_t(c) + 1);
      if (!onVertex) spliced.push_back(hole[j]);
      for (std::size_t k = 1; k <= m; ++k) spliced.push_back(hole[(j + k) % m]);
      spliced.insert(spliced.end(), outer.begin() + std::ptrdiff_t(c) + 1, outer.end());
      outer = std::move(spliced);
      return true;
    }
  }
  return false;
}

// Splices each hole into the outer ring through a bridge edge that crosses no contour, so the ear
// clipping sees one simple ring that leaves the holes open.
void bridgeHoles(Ring& outer, std::vector<Ring> holes, const std::vector<IntPoint>& at) {
  auto rightmost = [&](const Ring& r) {
    return std::size_t(std::max_element(r.begin(), r.end(), [&](auto a, auto b) { return at[a].X < at[b].X; }) - r.begin());
  };
  std::sort(holes.begin(), holes.end(), [&](const Ring& a, const Ring& b) { return at[a[rightmost(a)]].X > at[b[rightmost(b)]].X; });
  for (std::size_t h = 0; h < holes.size(); ++h) {
    const Ring& hole = holes[h];
    if (spliceTouchingHole(outer, hole, at)) continue;
    std::size_t hi = rightmost(hole);
    IntPoint from = at[hole[hi]];
    std::vector<std::size_t> order(outer.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    auto dist = [&](std::size_t i) {
      double dx = double(at[outer[i]].X - from.X), dy = double(at[outer[i]].Y - from.Y);
      return dx * dx + dy * dy;
    };
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return dist(a) < dist(b); });
    std::size_t chosen = order.empty() ? 0 : order.front();
    for (std::size_t candidate : order) {
      IntPoint to = at[outer[candidate]];
      // Where the ring passes one point more than once, the bridge leaves from the pass whose
      // corner it enters.
      const std::size_t n = outer.size();
      bool clear = insideCorner(at[outer[(candidate + n - 1) % n]], to, at[outer[(candidate + 1) % n]], from) &&
                   !ringCrosses(outer, at, from, to);
      for (std::size_t other = h; clear && other < holes.size(); ++other) clear = !ringCrosses(holes[other], at, from, to);
      if (clear) {
        chosen = candidate;
        break;
      }
    }
    Ring spliced;
    spliced.reserve(outer.size() + hole.size() + 2);
    spliced.insert(spliced.end(), outer.begin(), outer.begin() + std::ptrdiff_t(chosen) + 1);
    for (std::size_t k = 0; k <= hole.size(); ++k) spliced.push_back(hole[(hi + k) % hole.size()]);
    spliced.insert(spliced.end(), outer.begin() + std::ptrdiff_t(chosen), outer.end());
    outer = std::move(spliced);
  }
}

Vector3 wallNormal(Vector2 a, Vector2 b) {
  Vector2 d = b - a;
  float length = d.magnitude();
  return length > 0.00001f ? Vector3(d.y, -d.x, 0.f) / length : Vector3::zero();
}

}  // namespace

void DestructibleBlock::awake() {
  mesh = std::make_shared<engine::Mesh>();
  gameObject().addComponent<engine::MeshFilter>()->mesh = mesh;
  meshRenderer = gameObject().addComponent<engine::MeshRenderer>();
}

void DestructibleBlock::SetMaterial(engine::Material* material) {
  if (engine::MeshRenderer* renderer = meshRenderer.get()) renderer->setMaterial(material);
}

void DestructibleBlock::onDestroy() {
  if (mesh) mesh->clear();
  mesh.reset();
}

void DestructibleBlock::initialize(std::shared_ptr<BlockSimplification> simplification,
                                   engine::Ref<engine::PhysicsMaterial2D> edgePhysicsMaterial2D) {
  _blockSimplification = std::move(simplification);
  _edgePhysicsMaterial2D = std::move(edgePhysicsMaterial2D);
}

void DestructibleBlock::UpdateGeometryWithMoreVertices(const IntPolygons& inPolygons, float width, float height,
                                                       float depth) {
  polygons.clear();
  Polylines edges;
  for (const IntPolygon& polygon : inPolygons)
    if (auto kept = _blockSimplification->Execute(polygon, edges)) polygons.push_back(std::move(*kept));

  std::size_t segments = 0;
  for (const Polyline& line : edges) segments += line.size() - 1;
  std::size_t frontCount = 0;
  for (const IntPolygon& polygon : polygons) frontCount += polygon.size();

  mesh->clear();
  mesh->vertices.reserve(frontCount + 4 * segments);
  mesh->normals.reserve(frontCount + 4 * segments);
  mesh->uv.reserve(frontCount + 4 * segments);
  buildFrontFaces(width, height);

  std::vector<std::uint32_t> wallIndices;
  wallIndices.reserve(6 * segments);
  for (const Polyline& line : edges)
    for (std::size_t s = 1; s < line.size(); ++s) {
      Vector2 a = line[s - 1], b = line[s];
      Vector3 normal = wallNormal(a, b);
      auto n = std::uint32_t(mesh->vertices.size());
      for (Vector3 v : {Vector3(a.x, a.y, 0.f), Vector3(a.x, a.y, depth), Vector3(b.x, b.y, 0.f), Vector3(b.x, b.y, depth)}) {
        mesh->vertices.push_back(v);
        mesh->normals.push_back(normal);
        mesh->uv.push_back(Vector2::zero());
      }
      wallIndices.insert(wallIndices.end(), {n, n + 2, n + 1, n + 2, n + 3, n + 1});
    }
  mesh->triangles.insert(mesh->triangles.end(), wallIndices.begin(), wallIndices.end());
  mesh->markChanged();
  UpdateColliders(edges);
}

void DestructibleBlock::buildFrontFaces(float width, float height) {
  std::vector<IntPoint> at;  // integer point of each front vertex
  std::vector<std::uint32_t> starts;
  for (const IntPolygon& polygon : polygons) {
    starts.push_back(std::uint32_t(mesh->vertices.size()));
    for (auto p = polygon.rbegin(); p != polygon.rend(); ++p) {
      Vector3 v = VectorEx::ToVector3f(*p);
      mesh->vertices.push_back(v);
      mesh->normals.push_back({0.f, 0.f, -1.f});
      mesh->uv.push_back({v.x / width, v.y / height});
      at.push_back(*p);
    }
  }
  // Holes (clockwise in terrain space) go to the smallest outer contour around them.
  std::vector<double> areas(polygons.size());
  for (std::size_t i = 0; i < polygons.size(); ++i) areas[i] = signedArea(polygons[i]);
  std::vector<std::vector<std::size_t>> holesOf(polygons.size());
  std::vector<bool> bridged(polygons.size(), false);
  for (std::size_t h = 0; h < polygons.size(); ++h) {
    if (areas[h] >= 0.0) continue;
    std::size_t best = polygons.size();
    for (std::size_t o = 0; o < polygons.size(); ++o)
      if (areas[o] > 0.0 && holeInside(polygons[o], polygons[h]) &&
          (best == polygons.size() || areas[o] < areas[best]))
        best = o;
    if (best < polygons.size()) {
      holesOf[best].push_back(h);
      bridged[h] = true;
    }
  }
  auto ringOf = [&](std::size_t p) {
    Ring ring(polygons[p].size());
    for (std::size_t k = 0; k < ring.size(); ++k) ring[k] = starts[p] + std::uint32_t(k);
    return ring;
  };
  for (std::size_t p = 0; p < polygons.size(); ++p) {
    if (bridged[p]) continue;
    Ring ring = ringOf(p);
    if (!holesOf[p].empty()) {
      std::vector<Ring> holes;
      for (std::size_t h : holesOf[p]) holes.push_back(ringOf(h));
      bridgeHoles(ring, std::move(holes), at);
    }
    Triangulate::ExecuteRing(mesh->vertices, ring, mesh->triangles, at);
  }
}

void DestructibleBlock::UpdateColliders(const Polylines& edgesList) {
  while (colliders.size() < edgesList.size()) {
    auto collider = gameObject().addComponent<engine::EdgeCollider2D>();
    collider->setSharedMaterial(_edgePhysicsMaterial2D);
    colliders.emplace_back(collider);
  }
  while (colliders.size() > edgesList.size()) {
    if (engine::EdgeCollider2D* surplus = colliders.back().get()) gameObject().runtime().destroy(surplus);
    colliders.pop_back();
  }
  for (std::size_t i = 0; i < edgesList.size(); ++i)
    if (engine::EdgeCollider2D* collider = colliders[i].get()) collider->setPoints(edgesList[i]);
}
