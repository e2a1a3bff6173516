#pragma once

#include <cstdint>

#include "engine/physics2d/Collision2D.h"

namespace engine {

// The notices a receiver hears, as bits of a mask.
namespace ContactInterest2D {
inline constexpr std::uint8_t CollisionEnter = 1u << 0;
inline constexpr std::uint8_t CollisionStay = 1u << 1;
inline constexpr std::uint8_t CollisionExit = 1u << 2;
inline constexpr std::uint8_t TriggerEnter = 1u << 3;
inline constexpr std::uint8_t TriggerStay = 1u << 4;
inline constexpr std::uint8_t TriggerExit = 1u << 5;
inline constexpr std::uint8_t Stays = CollisionStay | TriggerStay;
inline constexpr std::uint8_t All = 0x3Fu;
}  // namespace ContactInterest2D

// Implemented by components that want contact and trigger notices of their object's colliders.
// Notices are recorded during the physics step and delivered after it. The object finds its
// receivers once, when each is added; a receiver hears notices whether or not it is enabled,
// while its object is active.
//
// A contact is recorded only when a receiver on either side hears its kind, so a receiver that
// overrides a few handlers says which in contactInterests: a ball that only cares about the
// triggers it enters then costs nothing while it rests on the ground and its neighbours.
class ContactReceiver2D {
 public:
  virtual ~ContactReceiver2D() = default;
  // Read once, when the receiver is added to its object.
  virtual std::uint8_t contactInterests() const { return ContactInterest2D::All; }
  virtual void onCollisionEnter2D(const Collision2D&) {}
  virtual void onCollisionStay2D(const Collision2D&) {}
  virtual void onCollisionExit2D(const Collision2D&) {}
  virtual void onTriggerEnter2D(Collider2D&) {}
  virtual void onTriggerStay2D(Collider2D&) {}
  virtual void onTriggerExit2D(Collider2D&) {}
};

}  // namespace engine
