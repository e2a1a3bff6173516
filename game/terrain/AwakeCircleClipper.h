#pragma once

#include "game/terrain/BaseClipper.h"

// A fixed circle of segmentCount points; generators, the grenade and the saw resize it.
// It ignores the object's rotation and scale.
class AwakeCircleClipper : public VornCore::BaseClipper {
 public:
  float radius = 1.5f;
  int segmentCount = 20;

  void initialize(VornCore::IClipArea& clipArea) override;
  bool CheckBlockOverlapping(engine::Vector2 blockPointTS, float blockSize) override;
  // Rebuilds the polygon and bounds; does not clip.
  void setRadius(float r);
  float clipperRadius() const { return _clipperRadius; }
  void serialize(engine::Archive& ar) override;

 protected:
  void awake() override;
  const std::vector<engine::Vector3>& onBuildVertices() override;
  void updateBoundsData() override;

 private:
  float _clipperRadius = 1.5f;
};
