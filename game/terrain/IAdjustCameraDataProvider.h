/*
 * Lets a caller read one 3D point without knowing the implementing class.
 */
#pragma once

#include "engine/core/Vector3.h"

namespace VornCore {

class IAdjustCameraDataProvider {
 public:
  virtual ~IAdjustCameraDataProvider() = default;
  virtual engine::Vector3 leftBottom() const = 0;
};

}  // namespace VornCore
