/*
 * Turns the mesh of a neighbouring MeshFilter into lit, world-space vertices and passes them to
 * the DrawList. Everything is recomputed on each collect(), so changes to the mesh, material or
 * transform show at the next one.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/Archive.h"

namespace engine {

void MeshRenderer::setMaterial(Material* material) {
  // Replaces the first slot only; further materials stay in place.
  if (materials.empty())
    materials.emplace_back(material);
  else
    materials.front() = material;
}

void MeshRenderer::collect(DrawList& list) {
  auto* filter = getComponent<MeshFilter>();
  if (!filter || !filter->mesh) return;
  const Mesh& mesh = *filter->mesh;
  Material* surface = material();
  Color albedo = surface ? surface->color : Color::white();
  bool lit = surface ? surface->lit : true;
  const Texture* texture = surface ? surface->resolveTexture(list.textures()) : nullptr;

  const Transform& t = transform();
  Quaternion rotation = t.rotation();
  Vector3 scale = t.lossyScale();
  // Normals scale by the inverse so that they stay perpendicular to a stretched surface: at scale
  // (2, 1, 1) the normal direction (1, 1, 0) becomes (0.5, 1, 0). A flattened axis gives 0 rather
  // than infinity.
  auto inverse = [](float s) { return s != 0.f ? 1.f / s : 0.f; };
  Vector3 normalScale{inverse(scale.x), inverse(scale.y), inverse(scale.z)};
  // Without one normal per vertex the mesh is drawn in its plain albedo, as if unlit.
  bool hasNormals = lit && mesh.normals.size() == mesh.vertices.size();
  bool hasUv = mesh.uv.size() == mesh.vertices.size();

  std::vector<WorldVertex> vertices;
  vertices.reserve(mesh.vertices.size());
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    WorldVertex v;
    v.position = t.transformPoint(mesh.vertices[i]);
    v.color = hasNormals ? list.shade(albedo, (rotation * Vector3::scale(mesh.normals[i], normalScale)).normalized())
                         : albedo;
    if (hasUv) v.uv = mesh.uv[i];
    vertices.push_back(v);
  }
  list.add(vertices, mesh.triangles, texture, sortingOrder);
}

void MeshRenderer::serialize(Archive& ar) {
  Drawable::serialize(ar);
  ar("materials", materials);
}

}  // namespace engine
