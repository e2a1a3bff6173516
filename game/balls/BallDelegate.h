#pragma once

namespace VornCore {

class IBall;

// Told when a ball leaves play through its own destroy.
class BallDelegate {
 public:
  virtual ~BallDelegate() = default;
  virtual void onDestroy(IBall& ball) = 0;
};

}  // namespace VornCore
