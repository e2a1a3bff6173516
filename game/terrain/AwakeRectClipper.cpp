/*
 * Gives the base class a sized rectangle in a still and a swept form; the base picks one by
 * movement phase and derives the bounds. Resizing rebuilds but does not clip.
 */
#include "game/terrain/AwakeRectClipper.h"

#include "engine/serial/Archive.h"

namespace VornCore {

void AwakeRectClipper::initialize(IClipArea& clipArea) {
  BaseClipper::initialize(clipArea);
  if (_clipAtAwake) clipArea.executeClip(*this);
}

bool AwakeRectClipper::CheckBlockOverlapping(engine::Vector2 p, float s) {
  return hasRectangleCollision(Rectangle(p.x - s / 2.f, p.y - s / 2.f, s, s),
                               Rectangle(_lowerPointTS.x, _lowerPointTS.y, 8.f * width(), 8.f * height()));
}

void AwakeRectClipper::setSize(float width, float height) {
  _width = width;
  _height = height;
  onBuildVertices();
}

void AwakeRectClipper::createRectangleVertices() {
  float w = width() / 2.f, h = height() / 2.f;
  // Clockwise from the top left. The default size of 2 gives corners at about 1.0005 from the
  // centre, because width() and height() add 0.001.
  _vertices = {{-w, h}, {w, h}, {w, -h}, {-w, -h}};
}

void AwakeRectClipper::createRectangleVertices(engine::Vector2, engine::Vector2) {
  // The arguments are ignored, as sweepLength reads the stored positions itself. A move of 3 at
  // height 2 spans y from about -1 to 4.
  float L = sweepLength();
  float w = width() / 2.f, h = height() / 2.f;
  _vertices = {{-w, L + h}, {w, L + h}, {w, -h}, {-w, -h}};
}

void AwakeRectClipper::serialize(engine::Archive& ar) {
  BaseClipper::serialize(ar);
  ar("_width", _width);
  ar("_height", _height);
}

}  // namespace VornCore
