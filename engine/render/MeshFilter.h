#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

// Holds the mesh an object draws. A mesh may be shared between filters.
class MeshFilter : public Component {
 public:
  std::shared_ptr<Mesh> mesh;

  // The filter's mesh, created empty on first use.
  Mesh& ensureMesh() {
    if (!mesh) mesh = std::make_shared<Mesh>();
    return *mesh;
  }
};

}  // namespace engine
