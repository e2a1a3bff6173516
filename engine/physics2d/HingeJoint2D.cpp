/*
 * Enters a hinge into its runtime's physics world and serializes its settings. Enabling only lists
 * the component there; the public fields are read when the world creates the Box2D joint, so a
 * joint that already exists does not follow later edits.
 */
#include "engine/physics2d/HingeJoint2D.h"

#include "engine/physics2d/internal/Box2DWorld.h"
#include "engine/serial/Archive.h"

namespace engine {

// The joint itself is made before the next step, once both bodies exist.
void HingeJoint2D::onEnable() {
  if (auto* world = Physics2D::World::of(*this)) world->addJoint(*this);
}

void HingeJoint2D::onDisable() {
  if (auto* world = Physics2D::World::of(*this)) world->removeJoint(*this);
  // Also covers a runtime in which no world is found.
  _joint = nullptr;
}

void HingeJoint2D::serialize(Archive& ar) {
  ar("connectedBody", connectedBody);
  ar("anchor", anchor);
  ar("connectedAnchor", connectedAnchor);
  ar("autoConfigureConnectedAnchor", autoConfigureConnectedAnchor);
  ar("useLimits", useLimits);
  ar("lowerAngle", lowerAngle);
  ar("upperAngle", upperAngle);
  ar("useMotor", useMotor);
  ar("motorSpeed", motorSpeed);
  ar("maxMotorTorque", maxMotorTorque);
  ar("breakForce", breakForce);
  ar("breakTorque", breakTorque);
}

}  // namespace engine
