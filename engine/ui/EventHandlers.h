#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// Pointer notices a component takes by implementing the interface; the event system calls every
// active, enabled component of the target object that implements it.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void onPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void onPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void onPointerClick(PointerEventData& data) = 0;
};
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void onPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void onPointerExit(PointerEventData& data) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void onBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void onDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void onEndDrag(PointerEventData& data) = 0;
};

// Sends a notice to the handlers of one object, or of the first object up the parent chain
// that has one.
class ExecuteEvents {
 public:
  // Handlers of the object run over a snapshot taken first; true when any ran.
  template <class Handler, class Call>
  static bool execute(GameObject* target, Call&& call) {
    if (!target || !target->activeInHierarchy()) return false;
    std::vector<Ref<Handler>> handlers;
    for (Handler* h : target->getComponents<Handler>())
      if (auto* c = dynamic_cast<Component*>(h); c && c->isActiveAndEnabled()) handlers.emplace_back(h);
    for (const auto& h : handlers)
      if (Handler* live = h.get()) call(*live);
    return !handlers.empty();
  }

  // The object itself or its nearest parent with an active handler, or null.
  template <class Handler>
  static GameObject* getEventHandler(GameObject* target) {
    for (Transform* t = target ? &target->transform() : nullptr; t; t = t->parent()) {
      for (Handler* h : t->gameObject().getComponents<Handler>())
        if (auto* c = dynamic_cast<Component*>(h); c && c->isActiveAndEnabled()) return &t->gameObject();
    }
    return nullptr;
  }

  // Runs the handlers of the first object up from target that has any; returns that object.
  template <class Handler, class Call>
  static GameObject* executeHierarchy(GameObject* target, Call&& call) {
    GameObject* handler = getEventHandler<Handler>(target);
    execute<Handler>(handler, std::forward<Call>(call));
    return handler;
  }
};

}  // namespace engine
