#pragma once

namespace VornCore {

class Gate;

// Told by a part's gate when its door is hit or broken; the level part implements it.
class GateDelegate {
 public:
  virtual ~GateDelegate() = default;
  virtual void onTookDamage(Gate& gate, int remaningHealth) = 0;
  virtual void onGateDestroyed(Gate& gate) = 0;
};

}  // namespace VornCore
