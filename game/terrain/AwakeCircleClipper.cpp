/*
 * Approximates a circle by a polygon running counter-clockwise from +x, with bounds taken from the
 * radius instead of the points. The movement phase plays no part in the build, so the circle is
 * not stretched along its path.
 */
#include "game/terrain/AwakeCircleClipper.h"

#include <cmath>

#include "engine/serial/Archive.h"

using engine::Vector2;

void AwakeCircleClipper::awake() {
  BaseClipper::awake();
  // The serialized radius is only the starting value; setRadius changes the working copy and
  // leaves it alone.
  _clipperRadius = radius;
}

void AwakeCircleClipper::initialize(VornCore::IClipArea& clipArea) {
  BaseClipper::initialize(clipArea);
  if (_clipAtAwake) clipArea.executeClip(*this);
}

void AwakeCircleClipper::setRadius(float r) {
  _clipperRadius = r;
  onBuildVertices();
}

const std::vector<engine::Vector3>& AwakeCircleClipper::onBuildVertices() {
  _vertices.clear();
  for (int i = 0; i < segmentCount; ++i) {
    // The last factor turns degrees into radians. With 20 segments the step is 18 degrees, so i =
    // 5 gives 90.
    float angle = float(i) * 360.f / float(segmentCount) * 0.017453292f;
    _vertices.push_back({std::cos(angle) * _clipperRadius, std::sin(angle) * _clipperRadius, 0.f});
  }
  updateBoundsData();
  return _vertices;
}

void AwakeCircleClipper::updateBoundsData() {
  if (_vertices.empty()) return;
  updateVertexSpaces(false);
  Vector2 p = positionTS();
  Vector2 r{_clipperRadius, _clipperRadius};
  setTSBounds(p - r, p + r);
}

bool AwakeCircleClipper::CheckBlockOverlapping(Vector2 p, float s) {
  Vector2 c = positionTS();
  // Tests against the circle's bounding square, not its round edge. A cell of size 8 and a radius
  // of 4 overlap while both offsets are below 8; at exactly 8 they do not.
  float reach = s / 2.f + _clipperRadius;
  return std::abs(c.x - p.x) < reach && std::abs(c.y - p.y) < reach;
}

void AwakeCircleClipper::serialize(engine::Archive& ar) {
  BaseClipper::serialize(ar);
  ar("radius", radius);
  ar("segmentCount", segmentCount);
}
