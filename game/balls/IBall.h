#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace VornCore {

class MultiplierGate;

// A ball as gates, doors, generators, obstacles and the ball manager see it.
class IBall {
 public:
  virtual ~IBall() = default;
  // Throws when the gate was already entered.
  virtual void enterMultiplierGate(MultiplierGate& gate) = 0;
  virtual bool hasInteractedWithGate(const MultiplierGate& gate) const = 0;
  // Reported to the delegate and back to the pool; a ball no longer in play ignores it.
  virtual void destroy(bool useVisualEffect) = 0;
  // Back to the pool without telling the delegate.
  virtual void destroyFromManager() = 0;
  virtual void disableRigidbody() = 0;
  virtual void pause() = 0;
  virtual void resume() = 0;
  virtual const std::vector<engine::Ref<MultiplierGate>>& interactedGates() const = 0;
  virtual bool isMoving() const = 0;
  virtual int damage() const = 0;
  virtual engine::Transform& transform() const = 0;
  virtual engine::GameObject& gameObject() const = 0;
  virtual engine::Rigidbody2D* rb() const = 0;
  virtual const std::string& name() const = 0;
  virtual void setName(std::string name) = 0;
  virtual int ID() const = 0;
  virtual void setID(int id) = 0;
};

}  // namespace VornCore
