#pragma once

#include <array>
#include <cstring>
#include <type_traits>

#include "engine/core/Object.h"
#include "framework/events/Event.h"

namespace Vorn {

namespace detail {

// One single handler, payload type erased: the target it runs on and the method, stored as
// bytes so that two handlers compare equal exactly when both target and method are the same.
struct HandlerRecord {
  void* target = nullptr;
  engine::ObjectId targetId;  // invalid when the target is no engine object (or a free function)
  std::array<unsigned char, 16> method{};
  void (*thunk)() = nullptr;

  bool targetAlive() const { return !targetId.valid() || engine::Object::alive(targetId); }
  friend bool operator==(const HandlerRecord&, const HandlerRecord&) = default;
};

}  // namespace detail

// A listener callback: (sender, event). Build it from a target and one of its member functions,
// or from a free function; handlers of different payload types are different types.
template <class TEventData>
class EventHandler {
 public:
  using Function = void (*)(engine::Object* sender, Event<TEventData>& eventData);
  template <class C>
  using Method = void (C::*)(engine::Object* sender, Event<TEventData>& eventData);

  EventHandler(Function function) {
    store(function);
    _record.thunk = reinterpret_cast<void (*)()>(&callFunction);
  }

  template <class C>
  EventHandler(C* target, Method<C> method) {
    _record.target = target;
    if constexpr (std::is_base_of_v<engine::Object, C>) {
      _record.targetId = target->id();
    } else if constexpr (std::is_polymorphic_v<C>) {
      if (auto* object = dynamic_cast<engine::Object*>(target)) _record.targetId = object->id();
    }
    store(method);
    _record.thunk = reinterpret_cast<void (*)()>(&callMethod<C>);
  }

  void operator()(engine::Object* sender, Event<TEventData>& eventData) const { invoke(_record, sender, eventData); }
  const detail::HandlerRecord& record() const { return _record; }
  friend bool operator==(const EventHandler& a, const EventHandler& b) { return a._record == b._record; }

  static void invoke(const detail::HandlerRecord& record, engine::Object* sender, Event<TEventData>& eventData) {
    reinterpret_cast<Thunk>(record.thunk)(record, sender, eventData);
  }

 private:
  using Thunk = void (*)(const detail::HandlerRecord&, engine::Object*, Event<TEventData>&);

  template <class M>
  void store(M callable) {
    static_assert(sizeof(M) <= sizeof(detail::HandlerRecord::method));
    std::memcpy(_record.method.data(), &callable, sizeof(M));
  }
  template <class M>
  static M load(const detail::HandlerRecord& record) {
    M callable;
    std::memcpy(&callable, record.method.data(), sizeof(M));
    return callable;
  }

  static void callFunction(const detail::HandlerRecord& record, engine::Object* sender, Event<TEventData>& eventData) {
    load<Function>(record)(sender, eventData);
  }
  template <class C>
  static void callMethod(const detail::HandlerRecord& record, engine::Object* sender, Event<TEventData>& eventData) {
    (static_cast<C*>(record.target)->*load<Method<C>>(record))(sender, eventData);
  }

  detail::HandlerRecord _record;
};

}  // namespace Vorn
