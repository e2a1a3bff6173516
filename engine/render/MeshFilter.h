#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/scene/Component.h"

namespace engine {

// Holds the mesh an object draws. A mesh may be shared between filters. Content gives a
// built-in shape through "primitive" (see PrimitiveType); code sets mesh directly.
class MeshFilter : public Component {
 public:
  std::shared_ptr<Mesh> mesh;
  PrimitiveType primitive = PrimitiveType::None;

  // The filter's mesh, created empty on first use.
  Mesh& ensureMesh() {
    if (!mesh) mesh = std::make_shared<Mesh>();
    return *mesh;
  }

  // Loading a primitive other than None makes its mesh.
  void serialize(Archive& ar) override;
};

}  // namespace engine
