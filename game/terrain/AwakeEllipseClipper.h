#pragma once

#include "game/terrain/BaseClipper.h"

namespace VornCore {

// An ellipse of `segments` points counter-clockwise from +x, clipping once at initialise when asked.
class AwakeEllipseClipper : public BaseClipper {
 public:
  float majorRadius = 5.f;
  float minorRadius = 3.f;
  int segments = 36;

  void initialize(IClipArea& clipArea) override;
  void setSize(float majorRadius, float minorRadius);
  void serialize(engine::Archive& ar) override;

 protected:
  const std::vector<engine::Vector3>& onBuildVertices() override;
};

}  // namespace VornCore
