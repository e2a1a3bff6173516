#pragma once

namespace VornCore {

class Door;
class IBall;

// Told by a door when a ball hits it and when it breaks; the gate implements it.
class DoorDelegate {
 public:
  virtual ~DoorDelegate() = default;
  virtual void onDoorTookDamage(IBall& ball) = 0;
  virtual void onDoorDestroyed(Door& door) = 0;
};

}  // namespace VornCore
