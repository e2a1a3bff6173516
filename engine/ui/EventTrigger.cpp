/*
 * Stores callbacks by event type and, when a notice arrives, emits the matching entries in list
 * order.
 */
#include "engine/ui/EventTrigger.h"

namespace engine {

// Never merges with an existing entry of the same type.
void EventTrigger::addListener(EventTriggerType type, std::function<void(PointerEventData&)> callback) {
  Entry& e = triggers.emplace_back();
  e.eventID = type;
  e.callback.connect(std::move(callback));
}

void EventTrigger::fire(EventTriggerType type, PointerEventData& data) {
  // By index: a callback may add entries.
  for (std::size_t i = 0; i < triggers.size(); ++i)
    if (triggers[i].eventID == type) triggers[i].callback.emit(data);
}

}  // namespace engine
