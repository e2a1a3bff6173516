#pragma once

#include "engine/core/Vector2.h"
#include "engine/scene/Transform.h"

class IClip;

namespace VornCore {

// The terrain as clip shapes see it.
class IClipArea {
 public:
  virtual ~IClipArea() = default;
  virtual void executeClip(IClip& clip) = 0;
  virtual void resetMesh() = 0;
  // World x, y of the terrain-space origin.
  virtual engine::Vector2 terrainPivot() const = 0;
  virtual engine::Transform& transform() const = 0;
  virtual float width() const = 0;
  virtual float height() const = 0;
};

}  // namespace VornCore
