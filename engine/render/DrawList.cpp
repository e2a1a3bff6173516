/*
 * Turns world-space triangles into pixel-space ones and hands them to the render context in
 * painter's order. add() projects and filters, and its triangles pile up in one list over all
 * calls; draw() sorts that list, sends it in texture batches and empties it for reuse. shade()
 * stands apart: callers use it to work out vertex colours before they call add().
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace engine {

DrawList::DrawList(const Camera& camera, Vector2 pixelSize, float aspect, LightSetup light, TextureCache* textures)
    : _camera(camera), _pixelSize(pixelSize), _aspect(aspect), _light(light), _textures(textures) {}

Color DrawList::shade(Color albedo, Vector3 worldNormal) const {
  // The light's direction is negated because a surface is lit when it faces against the light's
  // travel. With the default light, a normal of (0, 0, -1) gives 1, so an albedo of 0.5 becomes
  // 0.5 * (0.4 + 1) = 0.7. Surfaces turned away get ambient only.
  float lambert = std::max(0.f, -Vector3::dot(worldNormal, _light.direction.normalized())) * _light.intensity;
  auto lit = [&](float base, float ambient, float light) { return std::min(1.f, base * (ambient + light * lambert)); };
  return {lit(albedo.r, _light.ambient.r, _light.color.r), lit(albedo.g, _light.ambient.g, _light.color.g),
          lit(albedo.b, _light.ambient.b, _light.color.b), albedo.a};
}

void DrawList::add(std::span<const WorldVertex> vertices, std::span<const std::uint32_t> indices,
                   const Texture* texture, int sortingOrder) {
  std::vector<Vector3> projected;
  projected.reserve(vertices.size());
  for (const WorldVertex& v : vertices) {
    Vector3 p = _camera.worldToViewportPoint(v.position, _aspect);
    projected.push_back({p.x * _pixelSize.x, p.y * _pixelSize.y, p.z});
  }
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    // A bad index costs just its own triangle; the rest of the mesh is still added.
    if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
    const std::uint32_t corner[3] = {a, b, c};
    Triangle t{};
    bool visible = true;
    float depth = 0.f;
    for (int k = 0; k < 3; ++k) {
      const Vector3& p = projected[corner[k]];
      // One corner outside the near or far plane drops the whole triangle, as nothing is clipped.
      // This also keeps out the mirrored points behind the camera.
      if (p.z < _camera.nearClipPlane || p.z > _camera.farClipPlane) visible = false;
      depth += p.z;
      t.corners[k] = {{p.x, p.y}, vertices[corner[k]].color, vertices[corner[k]].uv};
    }
    if (!visible) continue;
    t.depth = depth / 3.f;
    t.sortingOrder = sortingOrder;
    // Only the pointer is kept, so the texture must stay alive until draw().
    t.texture = texture;
    // std::sort is not stable, so this number keeps triangles of equal order and depth in the
    // order they were added.
    t.sequence = _triangles.size();
    _triangles.push_back(t);
  }
}

void DrawList::draw(RenderContext& context) {
  std::sort(_triangles.begin(), _triangles.end(), [](const Triangle& x, const Triangle& y) {
    if (x.sortingOrder != y.sortingOrder) return x.sortingOrder < y.sortingOrder;
    if (x.depth != y.depth) return x.depth > y.depth;
    return x.sequence < y.sequence;
  });
  std::vector<Vertex2D> vertices;
  std::vector<std::uint32_t> indices;
  auto flush = [&](const Texture* texture) {
    context.drawTriangles(texture, vertices, indices);
    vertices.clear();
    indices.clear();
  };
  for (std::size_t i = 0; i < _triangles.size(); ++i) {
    const Triangle& t = _triangles[i];
    for (const Vertex2D& corner : t.corners) {
      indices.push_back(std::uint32_t(vertices.size()));
      vertices.push_back(corner);
    }
    // Only neighbours in sorted order are merged: textures A, B, A take three calls, since joining
    // the two A runs would break the depth order.
    if (i + 1 == _triangles.size() || _triangles[i + 1].texture != t.texture) flush(t.texture);
  }
  _triangles.clear();
}

}  // namespace engine
