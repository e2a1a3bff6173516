#pragma once

#include "engine/scene/Component.h"

namespace engine {

class DrawList;

// Base of the components the Renderer draws in the world (meshes, sprites, particles). Lower
// sorting orders draw first; within one order, triangles go back to front.
class Drawable : public Component {
 public:
  int sortingOrder = 0;

  // Adds this frame's triangles for the list's camera.
  virtual void collect(DrawList& list) = 0;

  void serialize(Archive& ar) override;
};

}  // namespace engine
