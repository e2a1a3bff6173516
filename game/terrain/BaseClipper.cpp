/*
 * Builds a clip shape's polygon and carries it from shape space into the world and terrain spaces
 * the clip area works with. Building picks a plain or a swept rectangle by movement phase, then
 * refreshes the vertex copies and the bounds from it. initialize has to come first, since it
 * supplies the clip area that both clipping and terrain positions depend on.
 */
#include "game/terrain/BaseClipper.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/serial/Archive.h"
#include "framework/extensions/GizmosExtensions.h"
#include "game/terrain/VectorEx.h"

using engine::Vector2;
using engine::Vector3;

namespace VornCore {

void BaseClipper::awake() { _previousPosWS = transform().position(); }

void BaseClipper::initialize(IClipArea& clipArea) {
  // Stored before the build, because positionTS subtracts the area's position while the vertices
  // are being converted.
  _clipArea = &clipArea;
  onBuildVertices();
}

void BaseClipper::drawGizmos(engine::RenderContext& context) {
  using Vorn::GizmosExtensions;
  for (const Vector3& point : _verticesWS) GizmosExtensions::DrawSphere(context, point, 0.05f, {1.f, 0.f, 0.f, 1.f});
  const Vector3 corner{0.2f, 0.2f, 0.2f};
  const engine::Quaternion none = engine::Quaternion::identity();
  GizmosExtensions::DrawCube(context, {_lowerPointWS.x, _lowerPointWS.y, 0.f}, corner, none, engine::Color::white());
  GizmosExtensions::DrawCube(context, {_upperPointWS.x, _upperPointWS.y, 0.f}, corner, none, engine::Color::black());
}

void BaseClipper::clip() {
  // Before initialize there is no area, and the call does nothing.
  if (IClipArea* area = _clipArea.get()) area->executeClip(*this);
}

void BaseClipper::updatePrevPositionWS() { _previousPosWS = transform().position(); }

void BaseClipper::setMovementPhase(MovementPhase phase) {
  if (phase == _movementPhase) return;
  // Set before the rebuild, which chooses the rectangle by this field. Setting the same phase
  // again returns above without rebuilding, so a shape that stays in Moved gets a new sweep length
  // only through forceBuildVertices.
  _movementPhase = phase;
  onBuildVertices();
  onMovementPhaseChanged(phase);
}

void BaseClipper::setPosition(Vector3 world) {
  transform().setPosition(world);
  // Reprojects the existing polygon to the new place; _vertices is not rebuilt, so a swept shape
  // keeps the length of its last build.
  updateBoundsData();
}

void BaseClipper::setLocalPosition(Vector3 local) {
  transform().setLocalPosition(local);
  updateBoundsData();
}

Vector2 BaseClipper::positionTS() const {
  // Terrain space is world space measured from the clip area: with the area at (10, 1), a shape at
  // (12, 5) sits at (2, 4). Without an area the result is the plain world position.
  Vector2 pivot = _clipArea ? _clipArea->transform().position().xy() : Vector2{};
  return transform().position().xy() - pivot;
}

ClipBounds BaseClipper::GetBounds() { return {_lowerPointTS, _upperPointTS}; }

bool BaseClipper::hasRectangleCollision(const Rectangle& r1, const Rectangle& r2) {
  return !(r1.X + r1.Width < r2.X || r2.X + r2.Width < r1.X || r1.Y + r1.Height < r2.Y || r1.Y > r2.Y + r2.Height);
}

bool BaseClipper::CheckBlockOverlapping(Vector2 p, float s) {
  // p is the cell's centre, so a cell of size 1 at (2, 3) covers x 1.5 to 2.5 and y 2.5 to 3.5.
  // The test uses the shape's bounding box, so a cell near a rotated corner can pass without
  // touching the polygon.
  Rectangle cell(p.x - s / 2.f, p.y - s / 2.f, s, s);
  Rectangle box(_lowerPointTS.x, _lowerPointTS.y, std::abs(_upperPointTS.x - _lowerPointTS.x),
                std::abs(_upperPointTS.y - _lowerPointTS.y));
  return hasRectangleCollision(cell, box);
}

float BaseClipper::sweepLength() {
  _touchLine = TouchLineOverlapCheck(_previousPosWS.xy(), transform().position().xy());
  return _touchLine.magnitude;
}

const std::vector<Vector3>& BaseClipper::onBuildVertices() {
  if (_movementPhase == MovementPhase::Moved)
    createRectangleVertices(_previousPosWS.xy(), transform().position().xy());
  else
    createRectangleVertices();
  updateBoundsData();
  return _vertices;
}

void BaseClipper::createRectangleVertices() { _vertices = {{-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}}; }

void BaseClipper::createRectangleVertices(Vector2, Vector2) {
  // The arguments go unused, as sweepLength reads the same two positions from the object. Only the
  // top edge moves: a sweep of 3 gives y from -0.5 to 3.5.
  float L = sweepLength();
  _vertices = {{-0.5f, L + 0.5f}, {0.5f, L + 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}};
}

void BaseClipper::updateVertexSpaces(bool rotateAndScale) {
  const engine::Transform& t = transform();
  engine::Quaternion rotation = t.rotation();
  Vector3 scale = t.localScale();
  Vector3 position = t.position();
  Vector2 ts = positionTS();
  _verticesRS.resize(_vertices.size());
  _verticesWS.resize(_vertices.size());
  _verticesTS.resize(_vertices.size());
  _vertices2i.resize(_vertices.size());
  for (std::size_t i = 0; i < _vertices.size(); ++i) {
    Vector3 v = _vertices[i];
    // Scale is applied before rotation, so it follows the shape's own axes. With scale 2 and a
    // quarter turn counter-clockwise, (0.5, 0.5) becomes (1, 1) and then (-1, 1).
    Vector3 rs = rotateAndScale ? rotation * Vector3(scale.x * v.x, scale.y * v.y, 0.f) : v;
    _verticesRS[i] = rs;
    _verticesWS[i] = rs + position;
    _verticesTS[i] = rs.xy() + ts;
    _vertices2i[i] = VectorEx::ToVector2i(_verticesTS[i]);
  }
}

void BaseClipper::setTSBounds(Vector2 lower, Vector2 upper) {
  // World minus terrain position is the clip area's own offset, so adding it turns terrain bounds
  // into world bounds.
  Vector2 shift = transform().position().xy() - positionTS();
  _lowerPointTS = lower;
  _upperPointTS = upper;
  _lowerPointWS = lower + shift;
  _upperPointWS = upper + shift;
}

void BaseClipper::updateBoundsData() {
  // With no polygon the old bounds stay; going on would leave the inverted start values below as
  // the result.
  if (_vertices.empty()) return;
  updateVertexSpaces(true);
  // Starting inverted at the float extremes lets the first vertex replace both corners.
  _lowerPointRS = {3.4028235e38f, 3.4028235e38f};
  _upperPointRS = {-3.4028235e38f, -3.4028235e38f};
  for (const Vector3& rs : _verticesRS) {
    _lowerPointRS = {std::min(_lowerPointRS.x, rs.x), std::min(_lowerPointRS.y, rs.y)};
    _upperPointRS = {std::max(_upperPointRS.x, rs.x), std::max(_upperPointRS.y, rs.y)};
  }
  Vector2 ts = positionTS();
  setTSBounds(_lowerPointRS + ts, _upperPointRS + ts);
}

void BaseClipper::serialize(engine::Archive& ar) {
  ar("_clipAtAwake", _clipAtAwake);
  ar("_isAutoClipping", _isAutoClipping);
}

}  // namespace VornCore
