/*
 * Checks how contact components turn a collider callback into named events. The tests call
 * onTriggerEnter() directly, so no physics step is involved, and hearers on the parent and on an
 * unrelated object append to one shared list. Propagation from the child has to reach the parent
 * alone, while a broadcast reaches the unrelated object too.
 */
#include <gtest/gtest.h>

#include "engine/physics3d/BoxCollider.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/serial/FieldAccess.h"
#include "engine/services/Log.h"
#include "framework/components/CollisionListener.h"
#include "framework/events/Dispatcher.h"
#include "framework/components/TriggerArea.h"
#include "framework/events/VornConstantsEvents.h"
#include "framework/extensions/VornExtensions.h"

using Vorn::Event;
using Vorn::EventName;
using Vorn::VornExtensions;

namespace {

// Hears one run-time named event with a 3D collider payload on its own object.
struct Hearer : engine::Component {
  // Points at the fixture's list, so hearers on different objects record into one sequence.
  std::vector<std::string>* heard;
  std::string label;
  Hearer(std::vector<std::string>& h, std::string l) : heard(&h), label(std::move(l)) {}
  // The name is taken from the event and not from the subscription, so an entry shows what was
  // actually sent.
  void onEvent(engine::Object*, Event<engine::Collider*>& e) { heard->push_back(label + ":" + std::string(e.eventName())); }
  void listen(const char* name) {
    VornExtensions::addListener<engine::Collider*>(this, EventName(name), Vorn::EventHandler<engine::Collider*>(this, &Hearer::onEvent));
  }
};

struct ContactRelayTest : ::testing::Test {
  engine::SceneRuntime runtime;
  std::vector<std::string> heard;
  // Members are initialized in declaration order: the runtime has to come before the objects made
  // from it, and the parent before the child placed under it.
  engine::GameObject* parent = runtime.createObject("Parent");
  engine::GameObject* child = runtime.createObject("Child", &parent->transform());
  engine::GameObject* stranger = runtime.createObject("Stranger");
  // Serves as the event's payload; it never has to touch anything.
  engine::BoxCollider* other = runtime.createObject("Other")->addComponent<engine::BoxCollider>();

  // The body runs after the objects above exist, but before a test adds a hearer that subscribes.
  ContactRelayTest() { runtime.createObject("Dispatcher")->addComponent<Vorn::Dispatcher>(); }
  Hearer* hearer(engine::GameObject* on, const char* label, const char* name) {
    auto h = on->addComponent<Hearer>(heard, label);
    // Adding the component subscribes to nothing; this call does, with the event name chosen by
    // the test.
    h->listen(name);
    return h;
  }
};

TEST_F(ContactRelayTest, CollisionListenerPropagatesTriggersUpItsParents) {
  auto relay = child->addComponent<Vorn::CollisionListener>();
  hearer(parent, "parent", "ON_TRIGGER_ENTER");
  hearer(stranger, "stranger", "ON_TRIGGER_ENTER");
  relay->onTriggerEnter(*other);
  EXPECT_EQ(heard, (std::vector<std::string>{"parent:ON_TRIGGER_ENTER"}));
}

TEST_F(ContactRelayTest, TriggerAreaRaisesItsDesignerNamedEventsByPropagationOrBroadcast) {
  // The area needs a collider on its own object by the time it starts, or it reports an error as
  // in the last test.
  child->addComponent<engine::BoxCollider>()->isTrigger = true;
  auto area = child->addComponent<Vorn::TriggerArea>();
  // Lets the area run its start step before the first contact arrives.
  runtime.frame(0.02f);
  hearer(parent, "parent", "TriggerArea.DefaultEnterEvent");
  hearer(stranger, "stranger", "TriggerArea.DefaultEnterEvent");
  area->onTriggerEnter(*other);
  EXPECT_EQ(heard, (std::vector<std::string>{"parent:TriggerArea.DefaultEnterEvent"}));

  // Drops the entry from the propagated event, so the count of two below belongs to the broadcast
  // alone.
  heard.clear();
  // Set on an area that has already started, so the flag has to be looked at when the contact
  // comes in.
  engine::setField(*area, "_useGlobalDispatch", true);
  area->onTriggerEnter(*other);
  EXPECT_EQ(heard.size(), 2u) << "a broadcast reaches every listener";
}

TEST_F(ContactRelayTest, TriggerAreaWithoutAColliderReportsItAtStart) {
  engine::Log::Capture capture;
  stranger->addComponent<Vorn::TriggerArea>();
  // The report belongs to the start step, so a frame has to run before the log is checked.
  runtime.frame(0.02f);
  EXPECT_TRUE(capture.contains("[TriggerArea::Start] TriggerArea MUST have a collider!"));
}

}  // namespace
