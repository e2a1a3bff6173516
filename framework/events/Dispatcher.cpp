/*
 * Delivers events to listeners held in one table per event name, found by the name's interned
 * index. A raise holds its table through a shared_ptr, finds entries by object id, compares
 * payload tags and passes matching entries to callEntry, which runs a copy of the entry's
 * handlers. Because handlers may change tables or destroy objects meanwhile, slots are looked up
 * afresh after handlers have run, and ids rather than pointers decide who is alive. Dead entries
 * met on the way are purged, and a table left empty is dropped.
 */
#include "framework/events/Dispatcher.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/services/Log.h"
#include "framework/helpers/ObjectText.h"

namespace Vorn {

using engine::Log;
using engine::Object;
using engine::ObjectId;

Dispatcher::Dispatcher() = default;
Dispatcher::~Dispatcher() = default;

// ---- listener table

int Dispatcher::ListenerTable::find(ObjectId key) const {
  auto it = index.find(key);
  return it == index.end() ? -1 : it->second;
}

// The key must not be in the table yet, because emplace would keep the old slot number. The
// returned reference lasts only until the next insert, which may grow the vector.
Dispatcher::Entry& Dispatcher::ListenerTable::insert(ObjectId key, Object* keyObject) {
  int slot;
  if (freeHead >= 0) {
    slot = freeHead;
    // Read before the slot is reset below, which sets nextFree back to -1.
    freeHead = entries[std::size_t(slot)].nextFree;
  } else {
    slot = int(entries.size());
    entries.emplace_back();
  }
  Entry& e = entries[std::size_t(slot)];
  e = Entry{};
  e.key = key;
  e.keyObject = keyObject;
  e.used = true;
  index.emplace(key, slot);
  ++count;
  return e;
}

// Frees the slot without shrinking entries, so other slot numbers and a running loop over entries
// stay valid. Freed slots chain through nextFree: after erasing 1 and then 3, the next inserts
// take 3, then 1.
void Dispatcher::ListenerTable::erase(int slot) {
  Entry& e = entries[std::size_t(slot)];
  index.erase(e.key);
  e.used = false;
  e.handlers.clear();
  e.nextFree = freeHead;
  freeHead = slot;
  --count;
}

// Slots A, free, C become A in 0 and C in 1: the copy starts with no free slots, so insert appends
// in order.
Dispatcher::ListenerTable Dispatcher::ListenerTable::compacted() const {
  ListenerTable copy;
  for (const Entry& e : entries) {
    if (!e.used) continue;
    Entry& c = copy.insert(e.key, e.keyObject);
    c.payload = e.payload;
    c.handlers = e.handlers;
  }
  return copy;
}

// ---- scratch lists

Dispatcher::ScratchLease::ScratchLease(Dispatcher& d)
    : _d(d), _scratch(d._scratchDepth < d._scratch.size() ? d._scratch[d._scratchDepth] : d._scratch.emplace_back()) {
  // Levels count leases, not raises: an outermost broadcast takes level 0 for its keys, callEntry
  // level 1 for its handlers, and a broadcast from such a handler level 2. The deque keeps
  // references to outer levels valid when emplace_back adds another.
  ++_d._scratchDepth;
}

// ---- helpers

bool Dispatcher::keyAlive(ObjectId key) { return key == kGlobalListener || Object::alive(key); }

std::string Dispatcher::handlerTypeName(PayloadType payload) {
  return "EventHandler<" + shortTypeName(*payload.info) + ">";
}

// Shares ownership, so a raise keeps its table even when a handler drops or replaces it. Null when
// the name has no table.
std::shared_ptr<Dispatcher::ListenerTable> Dispatcher::tableOf(EventName name) const {
  return name.index() < _listeners.size() ? _listeners[name.index()] : nullptr;
}

void Dispatcher::dropIfEmpty(EventName name, const ListenerTable& table) {
  if (table.count != 0 || name.index() >= _listeners.size()) return;
  // Only when the table is still the event's: a handler may have replaced it meanwhile.
  if (_listeners[name.index()].get() == &table) _listeners[name.index()].reset();
}

std::vector<ObjectId> Dispatcher::listenersOf(EventName name) const {
  std::vector<ObjectId> keys;
  if (auto table = tableOf(name))
    for (const Entry& e : table->entries)
      if (e.used) keys.push_back(e.key == kGlobalListener ? ObjectId{} : e.key);
  return keys;
}

bool Dispatcher::hasTable(EventName name) const { return tableOf(name) != nullptr; }

// ---- add, remove

void Dispatcher::addRecord(EventName name, ObjectId key, Object* keyObject, PayloadType payload,
                           const detail::HandlerRecord& handler) {
  // Event names are numbered from 0, so the list grows to fit: index 7 needs 8 places, the new
  // ones null.
  if (name.index() >= _listeners.size()) _listeners.resize(name.index() + 1);
  auto& table = _listeners[name.index()];
  if (!table) table = std::make_shared<ListenerTable>();
  int slot = table->find(key);
  if (slot < 0) {
    Entry& e = table->insert(key, keyObject);
    e.payload = payload;
    e.handlers.push_back(handler);
    return;
  }
  Entry& e = table->entries[std::size_t(slot)];
  // The first handler fixes the entry's payload type until the entry is erased; a handler of
  // another type is logged and not added.
  if (e.payload.tag != payload.tag) {
    Log::info("[Dispatcher::add<TEventData>] Delegate signatures is not matched with method signature! " +
              handlerTypeName(e.payload));
    return;
  }
  // Duplicates are kept: a handler added twice runs twice and needs two removals.
  e.handlers.push_back(handler);
}

void Dispatcher::removeRecord(EventName name, ObjectId key, PayloadType payload, const detail::HandlerRecord& handler) {
  auto table = tableOf(name);
  if (!table) return;
  if (int slot = table->find(key); slot >= 0) {
    Entry& e = table->entries[std::size_t(slot)];
    if (e.payload.tag != payload.tag) {
      Log::info("[Dispatcher::remove<TEventData>] Delegate signatures is not matched with method signature! " +
                handlerTypeName(e.payload));
    } else {
      // Takes out only the latest equal handler: removing A from A, B, A leaves A, B. A reverse
      // iterator's base() lies one past its element, hence std::next.
      auto last = std::find(e.handlers.rbegin(), e.handlers.rend(), handler);
      if (last != e.handlers.rend()) e.handlers.erase(std::next(last).base());
      if (e.handlers.empty()) table->erase(slot);
    }
  }
  dropIfEmpty(name, *table);
}

// ---- delivery

bool Dispatcher::callEntry(EventName name, ListenerTable& table, int slot, const Delivery& d) {
  const Entry& entry = table.entries[std::size_t(slot)];
  // Copied because entry may dangle once a handler adds listeners and the vector grows; after the
  // loop only table and key are used.
  const ObjectId key = entry.key;
  if (!keyAlive(key)) {
    purge(name, table, key);
    return false;
  }
  ScratchLease lease(*this);
  auto& handlers = lease.get().handlers;
  handlers.assign(entry.handlers.begin(), entry.handlers.end());
  bool sawDead = false;
  for (const detail::HandlerRecord& h : handlers) {
    // Checked right before each call, as an earlier handler in this turn may have destroyed the
    // target.
    if (!h.targetAlive()) {
      sawDead = true;
      continue;
    }
    d.invoker(h, d.sender, d.eventData);
  }
  if (sawDead) purge(name, table, key);
  // True means the turn took place, even if no handler was alive and the entry is now purged.
  return true;
}

void Dispatcher::purge(EventName name, ListenerTable& table, ObjectId key) {
  int slot = table.find(key);
  if (slot < 0) return;
  Entry& e = table.entries[std::size_t(slot)];
  // With a dead key the whole entry goes, so only a live one needs its handlers filtered.
  if (keyAlive(key)) std::erase_if(e.handlers, [](const detail::HandlerRecord& h) { return !h.targetAlive(); });
  if (!keyAlive(key) || e.handlers.empty()) table.erase(slot);
  dropIfEmpty(name, table);
}

void Dispatcher::broadcast(EventName name, const Delivery& d) {
  auto table = tableOf(name);
  if (!table) return;
  ScratchLease lease(*this);
  auto& keys = lease.get().keys;
  keys.clear();
  // Keys are noted rather than slots, because a slot may be freed and given to another listener
  // before its turn comes.
  for (const Entry& e : table->entries)
    if (e.used) keys.emplace_back(e.key, e.keyObject);
  for (const auto& [key, keyObject] : keys) {
    int slot = table->find(key);
    if (slot < 0) {
      Log::warning("[Dispatcher::dispatch] Dictionary does not contain " + objectText(key, keyObject) +
                   ". That means Dictionary is modified in runtime!");
      continue;
    }
    const Entry& e = table->entries[std::size_t(slot)];
    // Must come before callEntry: the invoker casts eventData to the event type of the raise with
    // no check of its own.
    if (e.payload.tag != d.payload.tag) {
      Log::info("[Dispatcher::dispatch] Delegate signatures is not matched with method signature! Listener:" +
                objectText(key, keyObject) + " Signature:" + handlerTypeName(e.payload));
      continue;
    }
    callEntry(name, *table, slot, d);
  }
}

void Dispatcher::dispatchLocal(EventName name, const Delivery& d) {
  auto table = tableOf(name);
  // Without a sender there is no id to look up; the listener-less entry is reached by broadcast
  // alone.
  if (!table || !d.sender) return;
  int slot = table->find(d.sender->id());
  if (slot < 0) return;
  const Entry& e = table->entries[std::size_t(slot)];
  if (e.payload.tag != d.payload.tag) {
    Log::info("[Dispatcher::dispatch] Delegate signatures is not matched with method signature! Signature: " +
              handlerTypeName(e.payload));
    return;
  }
  callEntry(name, *table, slot, d);
}

void Dispatcher::propagateCore(EventName name, const Delivery& d) {
  auto* object = dynamic_cast<engine::GameObject*>(d.sender);
  if (!object) return;
  auto table = tableOf(name);
  if (!table) return;
  if (int slot = table->find(object->id()); slot >= 0) {
    const Entry& e = table->entries[std::size_t(slot)];
    // A mismatch on the sender's own entry ends the propagation, while one on a parent's entry is
    // passed over without a log line.
    if (e.payload.tag != d.payload.tag) {
      Log::info("[Dispatcher::propagate] Delegate signatures is not matched with method signature! " +
                handlerTypeName(e.payload));
      return;
    }
    callEntry(name, *table, slot, d);
    // Tested after the whole turn, so a stop set by one handler still lets the entry's remaining
    // handlers run.
    if (d.isStopped(d.eventData)) return;
  }
  // Up the parents; each step re-checks the chain, since a handler may destroy part of it.
  ObjectId current = object->id();
  // Only the id is carried from step to step; if a handler destroyed that object, the lookup
  // yields null and the walk ends.
  while (auto* here = static_cast<engine::GameObject*>(Object::find(current))) {
    engine::Transform* parent = here->transform().parent();
    if (!parent) return;
    engine::GameObject& up = parent->gameObject();
    current = up.id();
    int slot = table->find(current);
    if (slot < 0 || table->entries[std::size_t(slot)].payload.tag != d.payload.tag) continue;
    if (callEntry(name, *table, slot, d) && d.isStopped(d.eventData)) return;
  }
}

// ---- purge

void Dispatcher::nullcheckOperation(EventName name) {
  auto table = tableOf(name);
  if (!table) return;
  // The purge works on a copy that replaces the table at the end, so a raise under way goes on
  // with the old one.
  auto copy = std::make_shared<ListenerTable>(table->compacted());
  for (Entry& e : copy->entries) {
    if (!e.used) continue;
    std::erase_if(e.handlers, [](const detail::HandlerRecord& h) { return !h.targetAlive(); });
    // The listener-less key counts as destroyed here.
    if (e.key == kGlobalListener || !Object::alive(e.key) || e.handlers.empty()) copy->erase(int(&e - copy->entries.data()));
  }
  // The index is in range because tableOf found a table there. Slots erased from the copy stay as
  // gaps that later adds fill.
  _listeners[name.index()] = copy->count == 0 ? nullptr : std::move(copy);
}

}  // namespace Vorn
