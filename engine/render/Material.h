#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"
#include "engine/serial/Asset.h"

namespace engine {

class TextureCache;

// How a surface looks: a colour multiplied with an optional texture, lit or not. Loaded as a
// data asset ("data/materials/Ground.json", type "Material") or made at run time; renderers
// hold it through Ref<Material>, so whoever makes one at run time keeps it alive.
class Material : public Asset {
 public:
  Color color = Color::white();
  std::string texture;  // content path; empty for none
  bool lit = true;      // Lambert shading from the scene's light
  std::shared_ptr<Texture> loaded;

  // The texture, loaded through cache on first use; may be null.
  const Texture* resolveTexture(TextureCache* cache);

  void serialize(Archive& ar) override;
};

}  // namespace engine
