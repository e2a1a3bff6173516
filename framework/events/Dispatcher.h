#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "framework/events/Event.h"
#include "framework/events/EventHandler.h"
#include "framework/events/EventKey.h"
#include "framework/events/EventName.h"
#include "framework/app/SingletonDontDestroy.h"

namespace Vorn {

// The event hub. Listeners are kept per event name, then per listener scene object; each entry
// holds the combined handlers of one payload type in the order they were added. Raising an event
// allocates nothing once the scratch lists have grown to the deepest nesting seen.
//
// Re-entrancy: a handler may raise events, add or remove listeners and destroy objects while a
// raise runs. A broadcast reaches the listener objects registered when it began, in table order:
// one removed since is skipped (with a warning), one added since waits for the next raise. Each
// listener's turn runs the handlers it has when the turn begins: handlers added or removed during
// the turn count from the next raise on. Handlers and listeners whose objects are gone are skipped
// and purged. Each nesting level has its own scratch lists, so raises may nest to any depth.
class Dispatcher : public SingletonDontDestroy<Dispatcher> {
 public:
  Dispatcher();
  ~Dispatcher() override;

  template <class T>
  void add(EventName eventName, engine::Object* listener, EventHandler<T> handler) {
    addRecord(eventName, keyOf(listener), listener, payloadOf<T>(), handler.record());
  }
  template <class T>
  void add(EventKey<T> key, engine::Object* listener, EventHandler<T> handler) {
    add<T>(EventName(key.name), listener, handler);
  }
  // Under the listener-less key; such registrations are dropped by the purge.
  template <class T>
  void add(EventName eventName, EventHandler<T> handler) {
    addRecord(eventName, kGlobalListener, nullptr, payloadOf<T>(), handler.record());
  }

  template <class T>
  void remove(EventName eventName, engine::Object* listener, EventHandler<T> handler) {
    removeRecord(eventName, keyOf(listener), payloadOf<T>(), handler.record());
  }
  template <class T>
  void remove(EventKey<T> key, engine::Object* listener, EventHandler<T> handler) {
    remove<T>(EventName(key.name), listener, handler);
  }
  template <class T>
  void remove(EventName eventName, EventHandler<T> handler) {
    removeRecord(eventName, kGlobalListener, payloadOf<T>(), handler.record());
  }

  // To every listener of the event's name in table order, or only the sender's entry when local.
  template <class T>
  void dispatch(engine::Object* sender, Event<T>& eventData, bool localPropagation = false) {
    Delivery d{sender, &eventData, payloadOf<T>(), &invoke<T>, &stopped<T>};
    if (localPropagation) {
      dispatchLocal(eventData.name(), d);
    } else {
      broadcast(eventData.name(), d);
    }
  }

  // To the sender's entry, then up its parents until a handler sets stopPropagate. The sender
  // must be a scene object.
  template <class T>
  void propagate(engine::Object* sender, Event<T>& eventData) {
    propagateCore(eventData.name(), Delivery{sender, &eventData, payloadOf<T>(), &invoke<T>, &stopped<T>});
  }

  // Drops the event's listeners whose objects (or handler targets) are gone.
  void nullcheckOperation(EventName eventName);

  // For tests and tools: listener objects of one event in table order (the listener-less key
  // reads as null), and whether the event has a table at all.
  std::vector<engine::ObjectId> listenersOf(EventName eventName) const;
  bool hasTable(EventName eventName) const;

 private:
  using Invoker = void (*)(const detail::HandlerRecord&, engine::Object*, void*);
  static constexpr engine::ObjectId kGlobalListener{0xFFFFFFFFu, 0xFFFFFFFFu};

  struct PayloadType {
    const void* tag;
    const std::type_info* info;
  };
  template <class T>
  struct Tag {
    static constexpr char id = 0;
  };
  template <class T>
  static PayloadType payloadOf() {
    return {&Tag<T>::id, &typeid(T)};
  }
  template <class T>
  static void invoke(const detail::HandlerRecord& record, engine::Object* sender, void* eventData) {
    EventHandler<T>::invoke(record, sender, *static_cast<Event<T>*>(eventData));
  }
  template <class T>
  static bool stopped(void* eventData) {
    return static_cast<Event<T>*>(eventData)->stopPropagate();
  }
  static engine::ObjectId keyOf(engine::Object* listener) { return listener ? listener->id() : kGlobalListener; }

  struct Delivery {
    engine::Object* sender;
    void* eventData;
    PayloadType payload;
    Invoker invoker;
    bool (*isStopped)(void*);
  };

  struct Entry {
    engine::ObjectId key;
    engine::Object* keyObject = nullptr;  // for log lines only, read while the key is alive
    PayloadType payload{};
    std::vector<detail::HandlerRecord> handlers;
    int nextFree = -1;
    bool used = false;
  };

  // Entries in slot order; a freed slot is reused before the table grows, most recently freed
  // first, so the enumeration order is that of the slots.
  struct ListenerTable {
    std::vector<Entry> entries;
    std::unordered_map<engine::ObjectId, int> index;
    int freeHead = -1;
    int count = 0;

    int find(engine::ObjectId key) const;
    Entry& insert(engine::ObjectId key, engine::Object* keyObject);
    void erase(int slot);
    // A copy in enumeration order without gaps.
    ListenerTable compacted() const;
  };

  struct Scratch {
    std::vector<std::pair<engine::ObjectId, engine::Object*>> keys;
    std::vector<detail::HandlerRecord> handlers;
  };
  // Hands out one scratch list per nesting level.
  class ScratchLease {
   public:
    explicit ScratchLease(Dispatcher& d);
    ~ScratchLease() { --_d._scratchDepth; }
    ScratchLease(const ScratchLease&) = delete;
    ScratchLease& operator=(const ScratchLease&) = delete;
    Scratch& get() { return _scratch; }

   private:
    Dispatcher& _d;
    Scratch& _scratch;
  };

  void addRecord(EventName name, engine::ObjectId key, engine::Object* keyObject, PayloadType payload,
                 const detail::HandlerRecord& handler);
  void removeRecord(EventName name, engine::ObjectId key, PayloadType payload, const detail::HandlerRecord& handler);
  void broadcast(EventName name, const Delivery& d);
  void dispatchLocal(EventName name, const Delivery& d);
  void propagateCore(EventName name, const Delivery& d);
  // Calls one entry's handlers as they are now; false when the entry's listener is gone.
  bool callEntry(EventName name, ListenerTable& table, int slot, const Delivery& d);
  void purge(EventName name, ListenerTable& table, engine::ObjectId key);
  void dropIfEmpty(EventName name, const ListenerTable& table);
  std::shared_ptr<ListenerTable> tableOf(EventName name) const;

  static bool keyAlive(engine::ObjectId key);
  static std::string handlerTypeName(PayloadType payload);

  std::vector<std::shared_ptr<ListenerTable>> _listeners;  // by interned name
  std::deque<Scratch> _scratch;
  std::size_t _scratchDepth = 0;
};

}  // namespace Vorn
