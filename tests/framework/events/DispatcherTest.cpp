/*
 * Exercises the event dispatcher through the VornExtensions shortcuts, with listeners that append
 * their label to one shared list, so the order of the list is the order of delivery. A listener
 * registers a handler under a key, a raiser sends an event, and the dispatcher walks its table for
 * that key. Besides plain broadcasts the cases cover local dispatch, propagation up the hierarchy,
 * and tables that change or lose their objects while in use. The dispatcher has to exist in the
 * runtime before anything listens, since the shortcuts do nothing without one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/SceneRuntime.h"
#include "engine/services/Log.h"
#include "framework/events/Dispatcher.h"
#include "framework/extensions/VornExtensions.h"

using Vorn::Dispatcher;
using Vorn::Event;
using Vorn::EventKey;
using Vorn::VornExtensions;

namespace {

constexpr EventKey<int> kPing{"TEST_PING"};
constexpr EventKey<bool> kFlag{"TEST_PING"};  // same text, other payload: the run-time check's case

using Calls = std::vector<std::string>;

// Records its calls; an optional action runs inside the handler.
struct Listener : engine::Component {
  Calls* calls = nullptr;
  std::string label;
  std::function<void(Event<int>&)> action;

  Listener(Calls& c, std::string l) : calls(&c), label(std::move(l)) {}
  void onPing(engine::Object*, Event<int>& e) {
    // The label is recorded before the action runs, so a handler that throws still shows up in the
    // list.
    calls->push_back(label);
    if (action) action(e);
  }
  void onOther(engine::Object*, Event<int>&) { calls->push_back(label + "-other"); }
  void onFlag(engine::Object*, Event<bool>&) { calls->push_back(label + "-flag"); }
  void listen() { VornExtensions::addListener(this, kPing, &Listener::onPing); }
  void unlisten() { VornExtensions::removeListener(this, kPing, &Listener::onPing); }
};

// A raiser that does not listen.
struct Raiser : engine::Component {
  // With local set, only the entry of the raiser's own object is served; otherwise the event goes
  // to the whole table.
  void raise(int value, bool local = false) {
    Event<int> e(kPing, value);
    VornExtensions::dispatchEvent(this, e, local);
  }
  void propagate(Event<int>& e) { VornExtensions::propagateEvent(this, e); }
};

// A handler of one payload type cannot be registered for a key of another.
template <class K, class M>
concept Registrable = requires(Listener* l, K key, M method) { VornExtensions::addListener(l, key, method); };
// These checks fail at compile time, so a mismatch that the types can reveal never reaches the
// run-time check. That one is left for two keys with the same text, as kPing and kFlag.
static_assert(Registrable<EventKey<int>, decltype(&Listener::onPing)>);
static_assert(!Registrable<EventKey<bool>, decltype(&Listener::onPing)>);
static_assert(!std::is_constructible_v<Event<bool>, EventKey<int>, bool>);

// Gives each test its own scene with one dispatcher. The runtime is declared before the dispatcher
// because the dispatcher's initializer already creates an object in it.
struct DispatcherTest : ::testing::Test {
  engine::SceneRuntime runtime;
  Calls calls;
  Dispatcher* dispatcher = runtime.createObject("Dispatcher")->addComponent<Dispatcher>();

  // Each call makes a new object, hence a separate table entry. The label doubles as the object's
  // name, which the expected log texts contain.
  Listener* listener(const std::string& label, engine::Transform* parent = nullptr) {
    return runtime.createObject(label, parent)->addComponent<Listener>(calls, label);
  }
  Raiser* raiser() { return runtime.createObject("Raiser")->addComponent<Raiser>(); }
  // Returns the object ids in slot order, which is also the order of a broadcast.
  std::vector<engine::ObjectId> table() const { return dispatcher->listenersOf(kPing.name); }
};

TEST_F(DispatcherTest, NewListenersReuseTheMostRecentlyFreedSlotFirst) {
  Listener* a = listener("A");
  Listener* b = listener("B");
  Listener* c = listener("C");
  Listener* d = listener("D");
  for (Listener* l : {a, b, c, d}) l->listen();
  // Slots are A0 B1 C2 D3. Freeing 1 and then 2 makes 2 the latest free slot, so E takes 2 and F
  // takes 1, giving A, F, E, D.
  b->unlisten();
  c->unlisten();
  Listener* e = listener("E");
  Listener* f = listener("F");
  e->listen();
  f->listen();
  std::vector<engine::ObjectId> expected{a->gameObject().id(), f->gameObject().id(), e->gameObject().id(),
                                         d->gameObject().id()};
  EXPECT_EQ(table(), expected);
  raiser()->raise(1);
  EXPECT_EQ(calls, (Calls{"A", "F", "E", "D"}));
}

TEST_F(DispatcherTest, OneObjectIsOneEntryAndAHandlerAddedTwiceRunsTwice) {
  Listener* a = listener("A");
  auto second = a->gameObject().addComponent<Listener>(calls, "A2");
  a->listen();
  second->listen();
  a->listen();
  // Entries are kept per object, not per component: both components share one entry that holds
  // three handlers.
  EXPECT_EQ(table().size(), 1u);
  raiser()->raise(1);
  EXPECT_EQ(calls, (Calls{"A", "A2", "A"}));

  calls.clear();
  a->unlisten();  // the last occurrence goes
  raiser()->raise(1);
  EXPECT_EQ(calls, (Calls{"A", "A2"}));

  // One handler of each component is left, so these two removals empty the entry and with it the
  // table.
  second->unlisten();
  a->unlisten();
  EXPECT_FALSE(dispatcher->hasTable(kPing.name)) << "an empty table is deleted";
}

TEST_F(DispatcherTest, ABroadcastSkipsListenersRemovedMeanwhileAndMissesOnesAdded) {
  Listener* a = listener("A");
  Listener* b = listener("B");
  Listener* c = listener("C");
  Listener* late = listener("Late");
  for (Listener* l : {a, b, c}) l->listen();
  // Runs while the broadcast is under way, with B and C still to come. C is then skipped with a
  // log line, and Late has to wait for the next event.
  a->action = [&](Event<int>&) {
    c->unlisten();
    late->listen();
    // Appended to a listener still ahead: read when its turn comes, so it runs.
    VornExtensions::addListener(b, kPing, &Listener::onOther);
  };
  engine::Log::Capture log;
  raiser()->raise(1);
  EXPECT_EQ(calls, (Calls{"A", "B", "B-other"}));
  EXPECT_TRUE(log.contains("[Dispatcher::dispatch] Dictionary does not contain C (engine.GameObject). That means Dictionary is modified in runtime!"));

  // Without this reset the second broadcast would add B's extra handler once more and change the
  // expected list.
  a->action = nullptr;
  calls.clear();
  raiser()->raise(1);
  EXPECT_EQ(calls, (Calls{"A", "B", "B-other", "Late"}));
}

TEST_F(DispatcherTest, LocalDispatchReachesOnlyTheSendersOwnEntry) {
  Listener* a = listener("A");
  Listener* b = listener("B");
  a->listen();
  b->listen();
  auto raiserOnB = b->gameObject().addComponent<Raiser>();
  raiserOnB->raise(1, true);
  EXPECT_EQ(calls, (Calls{"B"}));
  calls.clear();
  // This raiser sits on a new object that has no entry, so a local event finds nobody.
  raiser()->raise(1, true);
  EXPECT_TRUE(calls.empty());
}

TEST_F(DispatcherTest, PropagationClimbsToListeningAncestorsUntilStopped) {
  struct Case {
    bool childStops;
    Calls expected;
  };
  // The parent in the middle does not listen and must not break the climb. The event is created
  // anew for each case, so a stop flag cannot carry over.
  for (const Case& c : {Case{false, {"child", "grandparent"}}, Case{true, {"child"}}}) {
    calls.clear();
    Listener* grandparent = listener("grandparent");
    engine::GameObject* parent = runtime.createObject("parent", &grandparent->transform());
    Listener* child = listener("child", &parent->transform());
    grandparent->listen();
    child->listen();
    child->action = [&](Event<int>& e) { e.setStopPropagate(c.childStops); };
    Event<int> e(kPing, 1);
    child->gameObject().addComponent<Raiser>()->propagate(e);
    EXPECT_EQ(calls, c.expected) << "stop " << c.childStops;
    runtime.destroyImmediate(&grandparent->gameObject());
  }
}

TEST_F(DispatcherTest, PropagationFromARootWithoutEntryOrFromAComponentDoesNothing) {
  listener("A")->listen();
  Event<int> e(kPing, 1);
  // The raiser's object has neither an entry nor a parent, so the climb ends at once. A listens on
  // an unrelated root and stays silent.
  raiser()->propagate(e);
  Listener* a = listener("B");
  a->listen();
  dispatcher->propagate(a, e);  // a component, not a scene object
  EXPECT_TRUE(calls.empty());
}

TEST_F(DispatcherTest, AnEntryKeepsItsFirstPayloadType) {
  Listener* a = listener("A");
  engine::Log::Capture log;
  // The entry is created through the bool key, and that fixes its payload type. As kPing has the
  // same text it meets this entry, and adding, raising and removing with int are each refused with
  // a log line.
  VornExtensions::addListener(a, kFlag, &Listener::onFlag);
  a->listen();
  EXPECT_TRUE(log.contains("[Dispatcher::add<TEventData>] Delegate signatures is not matched with method signature! EventHandler<bool>"));
  raiser()->raise(1);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(log.contains("[Dispatcher::dispatch] Delegate signatures is not matched with method signature! Listener:A (engine.GameObject) Signature:EventHandler<bool>"));
  a->unlisten();
  EXPECT_TRUE(log.contains("[Dispatcher::remove<TEventData>] Delegate signatures is not matched"));
  // The refused removal leaves the bool handler in place, so the entry is still there.
  EXPECT_EQ(table().size(), 1u);
}

TEST_F(DispatcherTest, ADestroyedRaiserDeliversNothingAndPurgesListenersThatAreGone) {
  Listener* stays = listener("stays");
  Listener* goes = listener("goes");
  stays->listen();
  goes->listen();
  Raiser* r = raiser();
  runtime.destroy(&goes->gameObject());
  // r is still called below, so the test depends on destroy() leaving the component in memory. No
  // frame runs in between.
  runtime.destroy(r);
  r->raise(1);
  EXPECT_TRUE(calls.empty());
  // Nothing was delivered, yet the raise removed the entry of the destroyed listener.
  EXPECT_EQ(table(), std::vector<engine::ObjectId>{stays->gameObject().id()});

  runtime.destroy(&stays->gameObject());
  r->raise(1);
  EXPECT_FALSE(dispatcher->hasTable(kPing.name));
}

TEST_F(DispatcherTest, ListenersAndHandlerTargetsThatAreGoneAreNeverCalledAndArePurged) {
  Listener* objectGoes = listener("objectGoes");
  Listener* targetGoes = listener("targetGoes");
  auto sibling = targetGoes->gameObject().addComponent<Listener>(calls, "sibling");
  objectGoes->listen();
  targetGoes->listen();
  sibling->listen();
  runtime.destroy(&objectGoes->gameObject());
  // Destroys one component only. Its object lives on with the sibling, so the entry has to stay
  // and lose just the handler whose target is gone.
  runtime.destroy(targetGoes);
  raiser()->raise(1);
  EXPECT_EQ(calls, (Calls{"sibling"}));
  EXPECT_EQ(table(), std::vector<engine::ObjectId>{sibling->gameObject().id()});
}

TEST_F(DispatcherTest, WithoutADispatcherTheShortcutsDoNothing) {
  Listener* a = listener("A");
  // From here on the dispatcher member points to a destroyed object and must not be used.
  runtime.destroyImmediate(&dispatcher->gameObject());
  a->listen();
  raiser()->raise(1);
  EXPECT_TRUE(calls.empty());
}

TEST_F(DispatcherTest, AFailingHandlerEndsTheBroadcastAndReachesTheRaiser) {
  Listener* a = listener("A");
  Listener* b = listener("B");
  a->listen();
  b->listen();
  a->action = [](Event<int>&) { throw std::runtime_error("boom"); };
  // The exception passes through the dispatcher to the caller, and B, next in the table, is not
  // reached.
  EXPECT_THROW(raiser()->raise(1), std::runtime_error);
  EXPECT_EQ(calls, (Calls{"A"}));
  a->action = nullptr;
  calls.clear();
  raiser()->raise(1);
  EXPECT_EQ(calls, (Calls{"A", "B"})) << "tables and scratch lists intact after the failure";
}

}  // namespace
