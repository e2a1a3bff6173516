#pragma once

#include "engine/core/Ref.h"
#include "engine/input/Touch.h"
#include "engine/render/Camera.h"
#include "game/terrain/BaseClipper.h"

// Digs wherever the first touch goes: a circle where it begins, then a capsule between the last
// dig point and the finger once it has moved more than touchMoveDistance.
class RuntimeCircleClipper : public VornCore::BaseClipper {
 public:
  float diameter = 1.2f;
  float radius = 0.6f;  // diameter / 2, set at creation
  int segmentCount = 10;
  float touchMoveDistance = 0.1f;

  void initialize(VornCore::IClipArea& clipArea) override;
  ClipBounds GetBounds() override;
  bool CheckBlockOverlapping(engine::Vector2 blockPointTS, float blockSize) override;
  const IntPolygon& GetVertices() override { return vertices; }
  engine::Vector2 currentTouchPoint() const { return currentTouchPointTS; }
  void serialize(engine::Archive& ar) override;

 protected:
  void awake() override;
  void update() override;

 private:
  void buildCircle(engine::Vector2 centre);
  void buildCapsule(engine::Vector2 begin, engine::Vector2 end);
  engine::Vector2 touchToTerrain(engine::Vector2 screen) const;

  engine::Vector2 currentTouchPointTS;
  engine::Vector2 previousTouchPoint;
  engine::TouchPhase touchPhase = engine::TouchPhase::Canceled;
  VornCore::TouchLineOverlapCheck touchLine;
  IntPolygon vertices;
  engine::Ref<engine::Camera> mainCamera;
  float cameraZPos = 0.f;
};
