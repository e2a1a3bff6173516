#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/RenderContext.h"

namespace engine {

class Camera;
class Material;
class Texture;
class TextureCache;

// The scene's one directional light as the shading reads it.
struct LightSetup {
  Vector3 direction{0.f, 0.f, 1.f};  // the way the light travels
  Color color = Color::white();
  float intensity = 1.f;
  Color ambient{0.4f, 0.4f, 0.4f, 1.f};
};

// One corner of a world-space triangle before projection.
struct WorldVertex {
  Vector3 position;
  Color color = Color::white();
  Vector2 uv;
};

// The triangles one camera sees this frame. Drawables add world-space triangles; the list
// projects them through the camera and draws them by sorting order, then back to front by the
// depth of each triangle's centre, so nearer faces cover farther ones whatever the submit order.
// The view is pixelSize pixels showing the camera at aspect (width / height).
class DrawList {
 public:
  DrawList(const Camera& camera, Vector2 pixelSize, float aspect, LightSetup light, TextureCache* textures);

  const Camera& camera() const { return _camera; }
  TextureCache* textures() const { return _textures; }

  // albedo lit by the light for a surface facing worldNormal (unit length).
  Color shade(Color albedo, Vector3 worldNormal) const;

  // Triangles (three indices each) that lie entirely in front of the near plane are kept.
  void add(std::span<const WorldVertex> vertices, std::span<const std::uint32_t> indices, const Texture* texture,
           int sortingOrder);

  // Draws every kept triangle, batching runs that share a texture.
  void draw(RenderContext& context);

  std::size_t triangleCount() const { return _triangles.size(); }

 private:
  struct Triangle {
    Vertex2D corners[3];
    float depth;
    int sortingOrder;
    const Texture* texture;
    std::size_t sequence;
  };

  const Camera& _camera;
  Vector2 _pixelSize;
  float _aspect;
  LightSetup _light;
  TextureCache* _textures;
  std::vector<Triangle> _triangles;
};

}  // namespace engine
