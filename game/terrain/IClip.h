#pragma once

#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/terrain/ClipBounds.h"
#include "game/terrain/IntPoint.h"
#include "game/terrain/MovementPhase.h"

namespace VornCore {
class IClipArea;
}

// A shape that subtracts its polygon from the terrain.
class IClip {
 public:
  virtual ~IClip() = default;
  virtual void initialize(VornCore::IClipArea& clipArea) = 0;
  virtual ClipBounds GetBounds() = 0;
  // May the shape touch the cell centred at blockPointTS with side blockSize?
  virtual bool CheckBlockOverlapping(engine::Vector2 blockPointTS, float blockSize) = 0;
  virtual engine::Vector2 positionTS() const = 0;
  virtual engine::Vector3 prevPositionWS() const = 0;
  virtual VornCore::MovementPhase movementPhase() const = 0;
  virtual void setMovementPhase(VornCore::MovementPhase phase) = 0;
  virtual bool isAutoClipping() const = 0;
  // The scene object's name.
  virtual const std::string& name() const = 0;
  // The polygon in integer terrain space.
  virtual const IntPolygon& GetVertices() = 0;
  virtual void clip() = 0;
  virtual void updatePrevPositionWS() = 0;
  virtual void forceBuildVertices() = 0;
  virtual void destroy() = 0;
};
