/*
 * Builds the vertices, normals, UVs and indices of the built-in shapes. makePrimitiveMesh() wraps
 * a new mesh in a Builder and lets one shape function fill it through vertex(), triangle() and
 * face(). Corners are repeated wherever normals or UVs must differ, because a vertex holds just
 * one of each.
 */
#include "engine/render/PrimitiveMesh.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr int kRoundSegments = 24;  // around the cylinder and the sphere
constexpr int kSphereRings = 12;

// Appends to a mesh it does not own, keeping positions, normals and UVs the same length so that
// one index serves all three.
struct Builder {
  Mesh& mesh;

  std::uint32_t vertex(Vector3 position, Vector3 normal, Vector2 uv) {
    mesh.vertices.push_back(position);
    mesh.normals.push_back(normal);
    mesh.uv.push_back(uv);
    return std::uint32_t(mesh.vertices.size() - 1);
  }
  void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { mesh.triangles.insert(mesh.triangles.end(), {a, b, c}); }
  // A flat four-sided face: corners in order around it.
  void face(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 normal) {
    // The four corners get consecutive indices, so the first one locates the others. The two
    // triangles share the diagonal from a to c.
    std::uint32_t i = vertex(a, normal, {0.f, 0.f});
    vertex(b, normal, {1.f, 0.f});
    vertex(c, normal, {1.f, 1.f});
    vertex(d, normal, {0.f, 1.f});
    triangle(i, i + 1, i + 2);
    triangle(i, i + 2, i + 3);
  }
};

// A unit cube around the origin. Its six faces share no corners, which gives 24 vertices and keeps
// the edges hard under lighting.
void box(Builder& b) {
  const float h = 0.5f;
  b.face({-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h}, Vector3::back());
  b.face({h, -h, h}, {-h, -h, h}, {-h, h, h}, {h, h, h}, Vector3::forward());
  b.face({-h, -h, h}, {-h, -h, -h}, {-h, h, -h}, {-h, h, h}, Vector3::left());
  b.face({h, -h, -h}, {h, -h, h}, {h, h, h}, {h, h, -h}, Vector3::right());
  b.face({-h, h, -h}, {h, h, -h}, {h, h, h}, {-h, h, h}, Vector3::up());
  b.face({-h, -h, h}, {h, -h, h}, {h, -h, -h}, {-h, -h, -h}, Vector3::down());
}

// A point on a circle about the y axis, starting at +x: segment 6 of 24 is a quarter turn and lies
// on +z. Segment 24 comes back to the start.
Vector3 around(int segment, float radius, float y) {
  float angle = 2.f * std::numbers::pi_v<float> * float(segment) / float(kRoundSegments);
  return {std::cos(angle) * radius, y, std::sin(angle) * radius};
}

void cylinder(Builder& b) {
  const float r = 0.5f;
  for (int s = 0; s < kRoundSegments; ++s) {
    // The side runs from y = -1 to 1, so the cylinder is 2 units tall and 1 wide.
    Vector3 a0 = around(s, r, -1.f), a1 = around(s + 1, r, -1.f);
    // Neighbouring segments use the same normal along their common edge, so the side shades as
    // round even though it is made of flat strips.
    Vector3 n0 = around(s, 1.f, 0.f), n1 = around(s + 1, 1.f, 0.f);
    float u0 = float(s) / kRoundSegments, u1 = float(s + 1) / kRoundSegments;
    std::uint32_t i = b.vertex(a0, n0, {u0, 0.f});
    b.vertex(a1, n1, {u1, 0.f});
    b.vertex(around(s + 1, r, 1.f), n1, {u1, 1.f});
    b.vertex(around(s, r, 1.f), n0, {u0, 1.f});
    b.triangle(i, i + 1, i + 2);
    b.triangle(i, i + 2, i + 3);
  }
  for (float y : {-1.f, 1.f}) {
    Vector3 normal{0.f, y, 0.f};
    std::uint32_t centre = b.vertex({0.f, y, 0.f}, normal, {0.5f, 0.5f});
    // Goes one past the last segment, repeating the first rim point, so the fan below closes
    // without wrapping its indices.
    for (int s = 0; s <= kRoundSegments; ++s) {
      Vector3 p = around(s, r, y);
      // With a radius of 0.5, shifting x and z by 0.5 maps the cap onto a circle that fills the
      // 0..1 UV square.
      b.vertex(p, normal, {0.5f + p.x, 0.5f + p.z});
    }
    for (int s = 0; s < kRoundSegments; ++s)
      if (y > 0.f)
        b.triangle(centre, centre + 2 + std::uint32_t(s), centre + 1 + std::uint32_t(s));
      else
        b.triangle(centre, centre + 1 + std::uint32_t(s), centre + 2 + std::uint32_t(s));
  }
}

void sphere(Builder& b) {
  const float r = 0.5f;
  // The extra column repeats the first one's positions with u = 1; without it the last strip would
  // run the texture backwards from 23/24 to 0.
  const std::uint32_t columns = kRoundSegments + 1;
  for (int ring = 0; ring <= kSphereRings; ++ring) {
    float polar = std::numbers::pi_v<float> * float(ring) / float(kSphereRings);
    // Rings climb from the bottom pole at y = -1 to the top one, and `across` is the ring's radius
    // on a unit sphere. At the poles it shrinks to practically zero, so a whole row of vertices
    // meets in one point.
    float y = -std::cos(polar), across = std::sin(polar);
    for (int s = 0; s <= kRoundSegments; ++s) {
      Vector3 n = around(s, across, y);
      b.vertex(n * r, n.normalized(), {float(s) / kRoundSegments, float(ring) / kSphereRings});
    }
  }
  for (std::uint32_t ring = 0; ring < kSphereRings; ++ring)
    for (std::uint32_t s = 0; s < kRoundSegments; ++s) {
      // Vertices are stored ring by ring, 25 to a ring: ring 1, segment 2 is index 27, and the
      // vertex above it is 52.
      std::uint32_t i = ring * columns + s;
      b.triangle(i, i + columns, i + columns + 1);
      b.triangle(i, i + columns + 1, i + 1);
    }
}

// Faces back along z, towards an unrotated camera placed in front of it.
void quad(Builder& b) { b.face({-0.5f, -0.5f, 0.f}, {0.5f, -0.5f, 0.f}, {0.5f, 0.5f, 0.f}, {-0.5f, 0.5f, 0.f}, Vector3::back()); }

}  // namespace

// Each call makes a separate mesh, so changing one result does not affect another. None gives an
// empty mesh, not null.
std::shared_ptr<Mesh> makePrimitiveMesh(PrimitiveType type) {
  auto mesh = std::make_shared<Mesh>();
  Builder b{*mesh};
  switch (type) {
    case PrimitiveType::Box: box(b); break;
    case PrimitiveType::Cylinder: cylinder(b); break;
    case PrimitiveType::Sphere: sphere(b); break;
    case PrimitiveType::Quad: quad(b); break;
    case PrimitiveType::None: break;
  }
  // The Builder fills the vectors directly, which leaves the version untouched, so it is raised
  // here once the data is complete.
  mesh->markChanged();
  return mesh;
}

}  // namespace engine
