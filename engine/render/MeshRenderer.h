#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace engine {

// Draws the MeshFilter's mesh on the same object with its first material (further materials
// are kept for content that lists several; the mesh has one submesh).
class MeshRenderer : public Drawable {
 public:
  std::vector<Ref<Material>> materials;

  Material* material() const { return materials.empty() ? nullptr : materials.front().get(); }
  void setMaterial(Material* material);

  void collect(DrawList& list) override;
  void serialize(Archive& ar) override;
};

}  // namespace engine
