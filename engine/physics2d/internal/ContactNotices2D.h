#pragma once

// The contact and trigger notices of one world: recorded while Box2D steps, delivered after it.
//
// Only what somebody hears costs anything. A side's interests are those of the receivers on its
// collider's object and its body's object (ContactInterest2D); a notice is recorded when either
// side hears its kind, and reaches only the receivers that hear it. Enter and exit notices come
// in Box2D's order, from its callbacks; then one stay notice for every other touching contact
// whose stay either side hears, unless both bodies sleep (Box2D does not update those contacts
// either). Delivery goes to side A, then side B, each to its collider's object and then to its
// body's object when that is another one; a side is skipped once a handler deactivated or
// destroyed either object, and a destroyed receiver is skipped. Nothing here allocates once the
// buffers have grown to the scene's size.

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/scene/GameObject.h"

namespace engine {

class Collider2D;

struct ContactNotice2D {
  enum class Kind { Enter, Stay, Exit };
  Kind kind = Kind::Enter;
  bool trigger = false;
  Ref<Collider2D> a;  // colliders, as Box2D's fixtures A and B
  Ref<Collider2D> b;
  Vector2 normal;  // from A towards B
  std::array<Vector2, b2_maxManifoldPoints> points{};
  int pointCount = 0;
  Vector2 relativeVelocity;  // of B relative to A
};

class ContactNotices2D {
 public:
  // Before the step: the colliders whose side hears stays, gathered after it, each once.
  void beginStep();
  void listen(Collider2D& collider);

  // Box2D's callbacks (begin during the step only; end also when code destroys fixtures).
  void contactBegan(b2Contact& contact);
  void contactEnded(b2Contact& contact);

  // After the step: adds the stay notices, then delivers everything recorded so far.
  void deliver();

  // What the receivers of this collider's side hear (ContactInterest2D bits).
  static std::uint8_t interests(const Collider2D& collider);

 private:
  void record(b2Contact& contact, ContactNotice2D::Kind kind);
  void recordStays();
  // Returns whether a handler ran (which may have changed anything).
  bool deliverSide(const ContactNotice2D& notice, const Ref<Collider2D>& self, const Ref<Collider2D>& other, bool selfIsA);
  bool deliverTo(GameObject& target, const ContactNotice2D& notice, const Ref<Collider2D>& self,
                 const Ref<Collider2D>& other);

  std::uint32_t _step = 0;
  std::vector<Collider2D*> _listening;  // valid from beginStep to deliver: no code runs between
  std::vector<const b2Contact*> _begun;  // listened contacts that began this step
  std::vector<ContactNotice2D> _recorded;
  std::vector<ContactNotice2D> _delivering;
  std::vector<GameObject::ContactReceiverSlot> _receivers;
  Collision2D _collision;
};

}  // namespace engine
