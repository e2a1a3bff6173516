/*
 * Turns trigger contacts into named events and draws the area's marker. Both contact callbacks go
 * through raise, which picks the event's route from _useGlobalDispatch, so the two notices travel
 * the same way.
 */
#include "framework/components/TriggerArea.h"

#include <stdexcept>

#include "engine/serial/Archive.h"
#include "framework/extensions/GizmosExtensions.h"
#include "framework/extensions/VornExtensions.h"

namespace Vorn {

void TriggerArea::start() {
  // A collider set in the content wins; the object's own is the fallback. With neither, start
  // throws.
  if (!_triggerCollider) _triggerCollider = getComponent<engine::Collider>();
  if (!_triggerCollider) throw std::logic_error("[TriggerArea::Start] TriggerArea MUST have a collider!");
}

void TriggerArea::onTriggerEnter(engine::Collider& other) { raise(_triggerEnterEventName, other); }

void TriggerArea::onTriggerExit(engine::Collider& other) { raise(_triggerExitEventName, other); }

void TriggerArea::raise(const std::string& eventName, engine::Collider& other) {
  // The event is a local that ends with this call, so a listener must not keep a reference to it.
  Event<engine::Collider*> event(EventName(eventName), &other);
  if (_useGlobalDispatch) {
    VornExtensions::dispatchEvent(this, event);
  } else {
    VornExtensions::propagateEvent(this, event);
  }
}

void TriggerArea::drawGizmos(engine::RenderContext& context) {
  // The marker may be drawn before start has filled _triggerCollider, so the lookup is repeated
  // here without storing its result.
  engine::Collider* collider = _triggerCollider ? _triggerCollider.get() : getComponent<engine::Collider>();
  if (!collider) return;
  const engine::Vector3 size = collider->bounds().size();
  const engine::Vector3 position = transform().position();
  const engine::Quaternion none = engine::Quaternion::identity();
  if (_useWireframe) {
    GizmosExtensions::DrawWireCube(context, position, size * 1.1f, none, _color);
    GizmosExtensions::DrawWireSphere(context, position, 0.25f, none, _color);
  } else {
    GizmosExtensions::DrawCube(context, position, size, none, _color);
  }
}

void TriggerArea::serialize(engine::Archive& ar) {
  ar("_triggerCollider", _triggerCollider);
  ar("_useWireframe", _useWireframe);
  ar("_color", _color);
  ar("_triggerEnterEventName", _triggerEnterEventName);
  ar("_triggerExitEventName", _triggerExitEventName);
  ar("_useGlobalDispatch", _useGlobalDispatch);
}

}  // namespace Vorn
