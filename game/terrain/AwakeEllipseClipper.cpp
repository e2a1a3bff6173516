/*
 * Builds an ellipse polygon from two radii and leaves bounds and overlap tests to the base class,
 * so rotation and x, y scale apply. Resizing rebuilds the shape but does not clip.
 */
#include "game/terrain/AwakeEllipseClipper.h"

#include <cmath>

#include "engine/serial/Archive.h"

namespace VornCore {

void AwakeEllipseClipper::initialize(IClipArea& clipArea) {
  BaseClipper::initialize(clipArea);
  // Must follow the base call, which builds the polygon to be clipped.
  if (_clipAtAwake) clipArea.executeClip(*this);
}

void AwakeEllipseClipper::setSize(float major, float minor) {
  majorRadius = major;
  minorRadius = minor;
  onBuildVertices();
}

const std::vector<engine::Vector3>& AwakeEllipseClipper::onBuildVertices() {
  _vertices.clear();
  for (int i = 0; i < segments; ++i) {
    // With 36 segments the step is 10 degrees, so i = 9 lands at about (0, minorRadius).
    float angle = float(i) * 6.2831855f / float(segments);
    _vertices.push_back({std::cos(angle) * majorRadius, std::sin(angle) * minorRadius, 0.f});
  }
  updateBoundsData();
  return _vertices;
}

void AwakeEllipseClipper::serialize(engine::Archive& ar) {
  BaseClipper::serialize(ar);
  ar("majorRadius", majorRadius);
  ar("minorRadius", minorRadius);
  ar("segments", segments);
}

}  // namespace VornCore
