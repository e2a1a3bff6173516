#pragma once

#include "game/items/DoubleDrillChildItem.h"
#include "game/items/ThrownItem.h"

namespace VornCore {

// The directional drill: thrown like the bomb without a spin, it blows a hole with its circle
// where it lands and hands over to a straight child drill that digs _distance further in one of
// eight fixed directions.
class DirectionalDrillItem : public ThrownItem {
 public:
  enum class Direction { Top = 0, TopRight, Right, BottomRight, Bottom, BottomLeft, Left, TopLeft };

  void initialize(IClipArea& clipArea, ItemDelegate* delegate) override;
  engine::Quaternion defaultRotation() const override { return engine::Quaternion::identity(); }

  // The unit vector of a direction (the diagonals turned 45 degrees clockwise from their side);
  // zero for any other value.
  static engine::Vector3 directionFromType(Direction direction);
  float distance() const { return _distance; }
  engine::Vector3 childDirection() const { return _childDirection; }
  DoubleDrillChildItem* childDrill() const { return _childDrill.get(); }

  void serialize(engine::Archive& ar) override;

 protected:
  void landed() override;

 private:
  void activateChildDrills();

  float _distance = 10.f;
  Direction _direction = Direction::Top;
  engine::Ref<DoubleDrillChildItem> _childDrill;
  // The picture, turned the way the drill digs so it shows on the platform and in flight.
  engine::Ref<engine::Transform> _model;
  engine::Vector3 _childDirection;
};

}  // namespace VornCore
