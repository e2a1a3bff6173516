#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "framework/extensions/GizmoDrawer.h"
#include "game/terrain/IClip.h"
#include "game/terrain/IClipArea.h"
#include "game/terrain/Rectangle.h"
#include "game/terrain/TouchLineOverlapCheck.h"

namespace VornCore {

// A clip shape: keeps its polygon in shape space, rotated-and-scaled space (RS), world space and
// terrain space, and as integer points. In the Moved phase the shape is stretched along its own up
// axis by the distance moved since the previous position, so a fast tool leaves a whole tunnel.
// On the marker overlay: its world-space points, and its bounds' lower (white) and upper (black)
// corners.
class BaseClipper : public engine::Component, public IClip, public Vorn::GizmoDrawer {
 public:
  void drawGizmos(engine::RenderContext& context) override;
  // IClip
  void initialize(IClipArea& clipArea) override;
  ClipBounds GetBounds() override;
  bool CheckBlockOverlapping(engine::Vector2 blockPointTS, float blockSize) override;
  engine::Vector2 positionTS() const override;
  engine::Vector3 prevPositionWS() const override { return _previousPosWS; }
  MovementPhase movementPhase() const override { return _movementPhase; }
  void setMovementPhase(MovementPhase phase) override;
  bool isAutoClipping() const override { return _isAutoClipping; }
  const std::string& name() const override { return gameObject().name(); }
  const IntPolygon& GetVertices() override { return _vertices2i; }
  void clip() override;
  void updatePrevPositionWS() override;
  void forceBuildVertices() override { onBuildVertices(); }
  void destroy() override {}

  void setPrevPositionWS(engine::Vector3 position) { _previousPosWS = position; }
  void setPosition(engine::Vector3 world);
  void setLocalPosition(engine::Vector3 local);
  const std::vector<engine::Vector3>& vertices() const { return _vertices; }
  const std::vector<engine::Vector3>& verticesRS() const { return _verticesRS; }
  const std::vector<engine::Vector3>& verticesWS() const { return _verticesWS; }
  const std::vector<engine::Vector2>& verticesTS() const { return _verticesTS; }
  bool clipAtAwake() const { return _clipAtAwake; }
  void setClipAtAwake(bool clip) { _clipAtAwake = clip; }
  void setAutoClipping(bool autoClipping) { _isAutoClipping = autoClipping; }
  IClipArea* clipArea() const { return _clipArea.get(); }
  // Touching rectangles overlap.
  static bool hasRectangleCollision(const Rectangle& rect1, const Rectangle& rect2);

  // Debug functions for trying a shape by hand: clip now; switch between Began and Moved.
  void clipTest() { clip(); }
  void ChangeMovementPhase() {
    setMovementPhase(_movementPhase == MovementPhase::Began ? MovementPhase::Moved : MovementPhase::Began);
  }

  void serialize(engine::Archive& ar) override;

 protected:
  void awake() override;
  virtual const std::vector<engine::Vector3>& onBuildVertices();
  virtual void onMovementPhaseChanged(MovementPhase) {}
  virtual void createRectangleVertices();
  virtual void createRectangleVertices(engine::Vector2 begin, engine::Vector2 end);
  virtual void updateBoundsData();
  // RS, WS, TS and integer polygons from _vertices; RS maps through rotation and x, y scale.
  void updateVertexSpaces(bool rotateAndScale);
  void setTSBounds(engine::Vector2 lower, engine::Vector2 upper);
  // The shape's own sweep: the line from the previous to the current position.
  float sweepLength();

  bool _clipAtAwake = false;
  bool _isAutoClipping = true;
  engine::Ref<IClipArea> _clipArea;
  engine::Vector3 _previousPosWS;
  std::vector<engine::Vector3> _vertices;
  std::vector<engine::Vector3> _verticesRS;
  std::vector<engine::Vector3> _verticesWS;
  std::vector<engine::Vector2> _verticesTS;
  engine::Vector2 _lowerPointRS{3.4028235e38f, 3.4028235e38f};
  engine::Vector2 _upperPointRS{-3.4028235e38f, -3.4028235e38f};
  engine::Vector2 _lowerPointWS, _upperPointWS;
  engine::Vector2 _lowerPointTS, _upperPointTS;
  IntPolygon _vertices2i;
  MovementPhase _movementPhase = MovementPhase::Began;
  TouchLineOverlapCheck _touchLine;
};

}  // namespace VornCore
