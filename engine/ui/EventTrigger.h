/*
 * Turns each pointer notice into a lookup in one public list: every handler override passes its
 * data to fire with its own event type, and fire emits the signals of the entries that match. The
 * same data object goes by reference all the way, so a change one callback makes to it is seen by
 * the next.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

// The values are set by hand and jump from 5 to 13, so they can't serve as consecutive indexes.
enum class EventTriggerType {
  PointerEnter = 0, PointerExit = 1, PointerDown = 2, PointerUp = 3, PointerClick = 4,
  Drag = 5, BeginDrag = 13, EndDrag = 14,
};

// Forwards the pointer notices its object gets to callbacks registered by event type.
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
 public:
  // Several entries may share a type, each with its own signal. An entry left at its default
  // answers clicks.
  struct Entry {
    EventTriggerType eventID = EventTriggerType::PointerClick;
    Signal<PointerEventData&> callback;
  };
  // Order matters: fire walks from the front, so earlier entries are called first.
  std::vector<Entry> triggers;

  // Adds an entry for the type with one callback.
  void addListener(EventTriggerType type, std::function<void(PointerEventData&)> callback);

  void onPointerEnter(PointerEventData& d) override { fire(EventTriggerType::PointerEnter, d); }
  void onPointerExit(PointerEventData& d) override { fire(EventTriggerType::PointerExit, d); }
  void onPointerDown(PointerEventData& d) override { fire(EventTriggerType::PointerDown, d); }
  void onPointerUp(PointerEventData& d) override { fire(EventTriggerType::PointerUp, d); }
  void onPointerClick(PointerEventData& d) override { fire(EventTriggerType::PointerClick, d); }
  void onBeginDrag(PointerEventData& d) override { fire(EventTriggerType::BeginDrag, d); }
  void onDrag(PointerEventData& d) override { fire(EventTriggerType::Drag, d); }
  void onEndDrag(PointerEventData& d) override { fire(EventTriggerType::EndDrag, d); }

 private:
  void fire(EventTriggerType type, PointerEventData& data);
};

}  // namespace engine
