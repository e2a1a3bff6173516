/*
 * Buffers the contact events of a step and afterwards calls the receivers that want them. Per step
 * the order is beginStep, listen for the colliders whose side hears stays, the Box2D callbacks,
 * then deliver, which adds the stays and works through the buffer. No handler runs inside Box2D's
 * step, so handlers are free to change the scene; for that reason deliverSide checks its objects
 * again after each handler that ran.
 */
#include "engine/physics2d/internal/ContactNotices2D.h"

#include <algorithm>

#include "engine/physics2d/ContactReceiver2D.h"
#include "engine/physics2d/internal/Box2DWorld.h"

namespace engine {

namespace {

// Box2D leaves a contact alone while neither body is awake and movable.
bool updatedByStep(const b2Contact& contact) {
  // Kinematic bodies count as active while awake. A sleeping box on static ground has no active
  // side, so its stays pause.
  auto active = [](const b2Body* body) { return body->IsAwake() && body->GetType() != b2_staticBody; };
  return active(contact.GetFixtureA()->GetBody()) || active(contact.GetFixtureB()->GetBody());
}

// The interest bit of a notice.
std::uint8_t bitOf(bool trigger, ContactNotice2D::Kind kind) {
  using K = ContactNotice2D::Kind;
  namespace I = ContactInterest2D;
  if (trigger) return kind == K::Enter ? I::TriggerEnter : kind == K::Stay ? I::TriggerStay : I::TriggerExit;
  return kind == K::Enter ? I::CollisionEnter : kind == K::Stay ? I::CollisionStay : I::CollisionExit;
}

// One sensor is enough to make the whole contact a trigger.
bool isTrigger(const b2Contact& contact) { return contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor(); }

void call(ContactReceiver2D& receiver, const ContactNotice2D& n, Collider2D& other, const Collision2D& collision) {
  using K = ContactNotice2D::Kind;
  if (n.trigger) {
    if (n.kind == K::Enter) receiver.onTriggerEnter2D(other);
    if (n.kind == K::Stay) receiver.onTriggerStay2D(other);
    if (n.kind == K::Exit) receiver.onTriggerExit2D(other);
  } else {
    if (n.kind == K::Enter) receiver.onCollisionEnter2D(collision);
    if (n.kind == K::Stay) receiver.onCollisionStay2D(collision);
    if (n.kind == K::Exit) receiver.onCollisionExit2D(collision);
  }
}

// Whether a receiver on either side of a contact hears its notices of kind.
bool hears(b2Contact& contact, ContactNotice2D::Kind kind) {
  const Collider2D* a = colliderOf(contact.GetFixtureA());
  const Collider2D* b = colliderOf(contact.GetFixtureB());
  return a && b && ((ContactNotices2D::interests(*a) | ContactNotices2D::interests(*b)) & bitOf(isTrigger(contact), kind));
}

}  // namespace

std::uint8_t ContactNotices2D::interests(const Collider2D& collider) {
  std::uint8_t heard = collider.gameObject().contactInterests2D();
  b2Body* body = collider._body;
  // addBody stores the Rigidbody2D in the body's user data; a collider's own static body has none,
  // so there only its own object's receivers count.
  const auto* carrier = body ? reinterpret_cast<const Rigidbody2D*>(body->GetUserData().pointer) : nullptr;
  return carrier ? std::uint8_t(heard | carrier->gameObject().contactInterests2D()) : heard;
}

void ContactNotices2D::beginStep() {
  // Raising the number makes every older _listenedStep stamp stale without visiting the colliders.
  // Recorded notices are not cleared, so exits caused by code between steps wait for the next
  // delivery.
  ++_step;
  _listening.clear();
  _begun.clear();
}

void ContactNotices2D::listen(Collider2D& collider) {
  collider._listenedStep = _step;
  _listening.push_back(&collider);
}

void ContactNotices2D::contactBegan(b2Contact& contact) {
  // A contact that begins this step stays only from the next one.
  if (hears(contact, ContactNotice2D::Kind::Stay)) _begun.push_back(&contact);
  if (hears(contact, ContactNotice2D::Kind::Enter)) record(contact, ContactNotice2D::Kind::Enter);
}

void ContactNotices2D::contactEnded(b2Contact& contact) {
  // The entry has to go with the contact: Box2D may reuse its memory for another contact, whose
  // stay would then be held back by mistake.
  if (hears(contact, ContactNotice2D::Kind::Stay)) std::erase(_begun, &contact);
  if (hears(contact, ContactNotice2D::Kind::Exit)) record(contact, ContactNotice2D::Kind::Exit);
}

void ContactNotices2D::record(b2Contact& contact, ContactNotice2D::Kind kind) {
  ContactNotice2D& n = _recorded.emplace_back();
  n.kind = kind;
  n.trigger = isTrigger(contact);
  n.a = colliderOf(contact.GetFixtureA());
  n.b = colliderOf(contact.GetFixtureB());
  n.pointCount = 0;
  // Sensor contacts have no manifold, and an ended contact has no points worth reporting.
  if (n.trigger || kind == ContactNotice2D::Kind::Exit) return;
  b2WorldManifold manifold;
  contact.GetWorldManifold(&manifold);
  n.normal = fromB2(manifold.normal);
  n.pointCount = contact.GetManifold()->pointCount;
  for (int i = 0; i < n.pointCount; ++i) n.points[std::size_t(i)] = fromB2(manifold.points[i]);
  b2Body* ba = contact.GetFixtureA()->GetBody();
  b2Body* bb = contact.GetFixtureB()->GetBody();
  // Spinning bodies move differently at each point, so both velocities are taken at the same spot:
  // the first contact point, or B's centre of mass if there is none. With A at rest and B falling
  // at 5, the result is (0, -5).
  b2Vec2 at = n.pointCount > 0 ? manifold.points[0] : bb->GetWorldCenter();
  n.relativeVelocity = fromB2(bb->GetLinearVelocityFromWorldPoint(at) - ba->GetLinearVelocityFromWorldPoint(at));
}

void ContactNotices2D::recordStays() {
  // Sorted by address for the binary search below.
  std::sort(_begun.begin(), _begun.end());
  for (Collider2D* self : _listening) {
    b2Body* body = self->_body;
    if (!body) continue;
    // The list belongs to the body and holds the contacts of all its colliders, hence the test for
    // self.
    for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) {
      b2Contact& contact = *edge->contact;
      if (!contact.IsTouching()) continue;
      Collider2D* a = colliderOf(contact.GetFixtureA());
      Collider2D* b = colliderOf(contact.GetFixtureB());
      if (!a || !b || (a != self && b != self)) continue;  // another collider on the same body
      // If both colliders listen, the contact turns up in both walks, and the stamp on A makes B's
      // walk skip it. If only B listens, A's stamp is old and B records it.
      if (b == self && a->_listenedStep == _step) continue;  // listed on both sides: side A records it
      if (!hears(contact, ContactNotice2D::Kind::Stay) || !updatedByStep(contact) ||
          std::binary_search(_begun.begin(), _begun.end(), &contact))
        continue;
      record(contact, ContactNotice2D::Kind::Stay);
    }
  }
}

void ContactNotices2D::deliver() {
  // Must run before any handler, since it follows raw collider and contact pointers that a handler
  // could leave dangling.
  recordStays();
  _listening.clear();
  _begun.clear();
  // Handlers may record new notices (a deactivated collider ends its contacts): those wait for
  // the next delivery.
  _delivering.swap(_recorded);
  for (const ContactNotice2D& n : _delivering) {
    if (!n.a || !n.b) continue;
    // The second check is needed only if a handler ran; otherwise both colliders are still as they
    // were just above.
    if (deliverSide(n, n.a, n.b, true) && (!n.a || !n.b)) continue;
    deliverSide(n, n.b, n.a, false);
  }
  _delivering.clear();
}

bool ContactNotices2D::deliverSide(const ContactNotice2D& n, const Ref<Collider2D>& selfRef,
                                   const Ref<Collider2D>& otherRef, bool selfIsA) {
  Collider2D& self = *selfRef.raw();  // both alive: the caller checked
  Collider2D& other = *otherRef.raw();
  GameObject& own = self.gameObject();
  Rigidbody2D* carrier = self.attachedRigidbody();
  // Held as ids, because a handler may destroy either object. The second stays invalid if the body
  // is on the collider's own object, so no receiver is called twice.
  ObjectId targets[2] = {own.id(), carrier && &carrier->gameObject() != &own ? carrier->gameObject().id() : ObjectId{}};
  const std::uint8_t bit = bitOf(n.trigger, n.kind);
  if (!((own.contactInterests2D() | (targets[1].valid() ? carrier->gameObject().contactInterests2D() : 0)) & bit))
    return false;
  if (!n.trigger) {
    // One shared object is refilled for each side, so its contents last only for the duration of
    // the handler call.
    _collision.collider = &other;
    _collision.otherCollider = &self;
    _collision.rigidbody = other.attachedRigidbody();
    _collision.gameObject = &other.gameObject();
    _collision.relativeVelocity = selfIsA ? n.relativeVelocity : -n.relativeVelocity;
    // Each side gets the normal pointing from the other collider towards itself. With B on top of
    // A the stored normal is (0, 1): A receives (0, -1) and B receives (0, 1).
    Vector2 normal = selfIsA ? -n.normal : n.normal;
    _collision.contacts.clear();
    for (int i = 0; i < n.pointCount; ++i) _collision.contacts.push_back({n.points[std::size_t(i)], normal});
  }
  bool ran = false;
  for (ObjectId targetId : targets) {
    if (!targetId.valid()) continue;
    auto* target = static_cast<GameObject*>(Object::find(targetId));
    if (!target) return ran;
    // Copied because a handler may add or remove receivers on the target during the loop.
    _receivers.assign(target->contactReceivers2D().begin(), target->contactReceivers2D().end());
    for (const GameObject::ContactReceiverSlot& slot : _receivers) {
      // An earlier handler may have deactivated or destroyed either object, or freed anything.
      if (ran && !(Object::find(targetId) && selfRef && otherRef)) return ran;
      // An inactive object ends this side only. When deactivating a collider ends its contact, the
      // other side can still receive the exit.
      if (!target->activeInHierarchy()) return ran;
      // The receiver is a raw pointer, so its component must be alive before the call.
      if (!(slot.interests & bit) || !Object::alive(slot.component)) continue;
      call(*slot.receiver, n, other, _collision);
      ran = true;
    }
  }
  return ran;
}

}  // namespace engine
