/*
 * Turns the first touch into dig polygons and hands itself to the terrain for clipping. Each frame
 * update converts the finger position to terrain space, builds a circle or a capsule according to
 * the touch phase, then calls executeClip. The bounds and overlap queries read the same phase,
 * points and line, so these must be set before the clip runs.
 */
#include "game/terrain/RuntimeCircleClipper.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/serial/Archive.h"
#include "game/terrain/TouchUtility.h"
#include "game/terrain/VectorEx.h"

using engine::Vector2;

namespace {
constexpr float kDegToRad = 0.017453292f;
}

void RuntimeCircleClipper::awake() { radius = diameter * 0.5f; }

void RuntimeCircleClipper::initialize(VornCore::IClipArea& clipArea) {
  _clipArea = &clipArea;
  mainCamera = engine::Camera::main();
  // The depth for screen conversion comes from this one reading: a camera at z -10 gives a depth
  // of 10.
  if (engine::Camera* camera = mainCamera.get()) cameraZPos = camera->transform().position().z;
}

Vector2 RuntimeCircleClipper::touchToTerrain(Vector2 screen) const {
  // Neither pointer is checked here; update returns early unless both the camera and the terrain
  // are present.
  engine::Camera* camera = mainCamera.get();
  VornCore::IClipArea* area = _clipArea.get();
  engine::Vector3 world = camera->screenToWorldPoint({screen.x, screen.y, -cameraZPos});
  return world.xy() - area->terrainPivot();
}

void RuntimeCircleClipper::update() {
  if (TouchUtility::TouchCount() == 0 || !mainCamera || !_clipArea) return;
  engine::Touch touch = TouchUtility::GetTouch(0);
  touchPhase = touch.phase;
  if (touchPhase == engine::TouchPhase::Began) {
    currentTouchPointTS = touchToTerrain(touch.position);
    buildCircle(currentTouchPointTS);
    _clipArea->executeClip(*this);
    // Moves on only after the clip. In the capsule case GetBounds still needs the old point to
    // span the whole stroke.
    previousTouchPoint = currentTouchPointTS;
  } else if (touchPhase == engine::TouchPhase::Moved) {
    currentTouchPointTS = touchToTerrain(touch.position);
    // Squares are compared to avoid a root. Shorter moves leave the previous point alone, so they
    // add up: with a limit of 0.1, two steps of 0.06 in one direction dig on the second.
    if ((currentTouchPointTS - previousTouchPoint).sqrMagnitude() > touchMoveDistance * touchMoveDistance) {
      buildCapsule(previousTouchPoint, currentTouchPointTS);
      _clipArea->executeClip(*this);
      previousTouchPoint = currentTouchPointTS;
    }
  }
}

void RuntimeCircleClipper::buildCircle(Vector2 c) {
  vertices.clear();
  const int n = segmentCount;
  for (int i = 0; i < n; ++i) {
    // Starts straight below the centre and runs clockwise: with 10 segments the angles are -90,
    // -126, -162 degrees and so on.
    float a = (-360.f / float(n) * float(i) - 90.f) * kDegToRad;
    vertices.push_back(VectorEx::ToVector2i(c + Vector2{std::cos(a), std::sin(a)} * radius));
  }
}

void RuntimeCircleClipper::buildCapsule(Vector2 b, Vector2 e) {
  vertices.clear();
  // Comes before the points, which take their starting angle from it; the overlap test for a
  // moving touch reads it too.
  touchLine = VornCore::TouchLineOverlapCheck(b, e);
  const int n = segmentCount, h = n / 2;
  auto at = [&](Vector2 centre, int i) {
    float a = (touchLine.angle + 270.f - float(i) * 360.f / float(n)) * kDegToRad;
    vertices.push_back(VectorEx::ToVector2i(centre + Vector2{std::cos(a), std::sin(a)} * radius));
  };
  // Half a turn goes round each end. With 10 segments, steps 0 to 5 circle the start and 5 to 10
  // the end, 12 points in all; using step 5 at both centres forms one long side, and closing the
  // polygon forms the other.
  for (int i = 0; i <= h; ++i) at(b, i);
  for (int i = h; i <= n; ++i) at(e, i);
}

ClipBounds RuntimeCircleClipper::GetBounds() {
  Vector2 r{radius, radius};
  if (touchPhase == engine::TouchPhase::Began) return {currentTouchPointTS - r, currentTouchPointTS + r};
  if (touchPhase == engine::TouchPhase::Moved) {
    Vector2 lo{std::min(previousTouchPoint.x, currentTouchPointTS.x), std::min(previousTouchPoint.y, currentTouchPointTS.y)};
    Vector2 hi{std::max(previousTouchPoint.x, currentTouchPointTS.x), std::max(previousTouchPoint.y, currentTouchPointTS.y)};
    // A stroke from (1, 4) to (3, 2) with radius 0.6 gives (0.4, 1.4) to (3.6, 4.6).
    return {lo - r, hi + r};
  }
  return {};
}

bool RuntimeCircleClipper::CheckBlockOverlapping(Vector2 p, float s) {
  // The circle is tested as its bounding square: a cell of side 1 and a radius of 0.6 pass when
  // the centres are under 1.1 apart on both axes. A cell near a corner can pass without meeting
  // the circle.
  if (touchPhase == engine::TouchPhase::Began)
    return std::abs(currentTouchPointTS.x - p.x) < s / 2.f + radius && std::abs(currentTouchPointTS.y - p.y) < s / 2.f + radius;
  // The distance is to the endless line, so this test alone does not limit cells along the stroke.
  if (touchPhase == engine::TouchPhase::Moved) return touchLine.GetDistance(p) - radius - s / touchLine.dividend < 0.f;
  return false;
}

void RuntimeCircleClipper::serialize(engine::Archive& ar) {
  BaseClipper::serialize(ar);
  ar("diameter", diameter);
  ar("radius", radius);
  ar("segmentCount", segmentCount);
  ar("touchMoveDistance", touchMoveDistance);
}
