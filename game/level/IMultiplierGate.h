#pragma once

namespace VornCore {

class IBall;

// What a ball asks of a gate it has just entered.
class IMultiplierGate {
 public:
  virtual ~IMultiplierGate() = default;
  virtual void requestExecuteOp(IBall& ball) = 0;
};

}  // namespace VornCore
