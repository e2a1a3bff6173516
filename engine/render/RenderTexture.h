#pragma once

#include "engine/render/Texture.h"

namespace engine {

// A texture a camera draws into (Camera::targetTexture). The renderer draws the camera into an
// off-screen target of this size every frame and copies the result here, so it reads and draws
// like any other texture. Starts fully transparent.
class RenderTexture : public Texture {
 public:
  // Null (logged) unless both sides are positive.
  static std::shared_ptr<RenderTexture> create(int width, int height);
};

}  // namespace engine
