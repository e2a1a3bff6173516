/*
 * Runs the framework's sample components in a small world and judges them mainly by the lines they
 * log. The fixture tests create objects, advance time by frames or seconds where needed, and check
 * the log or the sample's own state. Several timed samples are checked just before and just after
 * the moment they act. The last test loads the samples scene from the content folder with the
 * engine and framework types registered, and runs it as a whole.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/EngineTypes.h"
#include "engine/scene/ContentScenes.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/FieldAccess.h"
#include "engine/services/Log.h"
#include "engine/time/Time.h"
#include "framework/FrameworkTypes.h"
#include "framework/events/Dispatcher.h"
#include "framework/samples/AsyncAwait_Instead_Of_Coroutines.h"
#include "framework/samples/ComponentA.h"
#include "framework/samples/ComponentB.h"
#include "framework/samples/CustomCoroutineTest.h"
#include "framework/samples/DispatcherNoNeedRemoveListenerTest.h"
#include "framework/samples/IndexerSyntaxTest.h"
#include "framework/samples/JuiceBoxTest.h"
#include "framework/samples/NotifyPropertyChangesTest.h"
#include "framework/samples/RefDispatcher.h"
#include "framework/samples/SerializerTest.h"
#include "support/EventWorld.h"

namespace {

using Temp::Tests::DispatcherNoNeedRemoveListenerTest;

class FrameworkSamplesTest : public ::testing::Test {
 protected:
  test::EventWorld world;
  // Declared after the world, so capture starts once the world is built and ends before it is torn
  // down.
  engine::Log::Capture log;
};

// The sample and its twin, one after the other.
TEST_F(FrameworkSamplesTest, ListenerThatNeverRemovesItsHandlersIsPurgedAndNeverCalled) {
  using AddSample = void (*)(engine::GameObject&);
  // Lambdas without captures convert to plain function pointers, so both component types fit one
  // array.
  const AddSample samples[] = {
      [](engine::GameObject& o) { o.addComponent<DispatcherNoNeedRemoveListenerTest>(); },
      [](engine::GameObject& o) { o.addComponent<Temp::Tests::DispatcherNoNeedRemoveListenerTestScript>(); },
  };
  for (AddSample add : samples) {
    engine::GameObject* object = world.runtime.createObject("Forgetful");
    add(*object);
    const char* names[] = {DispatcherNoNeedRemoveListenerTest::kBroadcastEvent, DispatcherNoNeedRemoveListenerTest::kLocalEvent,
                           DispatcherNoNeedRemoveListenerTest::kPropagateEvent};
    Vorn::Dispatcher* dispatcher = Vorn::Dispatcher::instance();
    ASSERT_NE(dispatcher, nullptr);
    for (const char* name : names) EXPECT_TRUE(dispatcher->hasTable(name)) << name;

    // The id stays usable after the object is destroyed, when its pointer must no longer be
    // followed.
    const engine::ObjectId id = object->id();
    world.seconds(0.2f);
    EXPECT_FALSE(engine::Object::alive(id)) << "gone 0.1 s after its start step";
    // Each raise, at 0.3, 0.6 and 1 s after the destruction (about 0.12 s in), purges its own event only.
    const struct {
      float until;
      // How many of the three names, counted from the front, have lost their table by then. With
      // the destruction at about 0.12 s the raises fall near 0.42, 0.72 and 1.12 s, so at 0.8 s
      // two are gone.
      int purged;
    } steps[] = {{0.3f, 0}, {0.5f, 1}, {0.8f, 2}, {1.2f, 3}};
    float elapsed = 0.2f;
    for (const auto& step : steps) {
      // The call takes a duration, so the time already run is subtracted: the first step runs 0.3
      // - 0.2 = 0.1 s.
      world.seconds(step.until - elapsed);
      elapsed = step.until;
      for (int i = 0; i < 3; ++i) EXPECT_EQ(dispatcher->hasTable(names[i]), i >= step.purged) << names[i] << " at " << step.until;
    }
  }
  EXPECT_FALSE(log.contains("is already destroyed!"));
}

TEST_F(FrameworkSamplesTest, IndexerLogsEachStoreAndReadAndFailsOnTheMissingKeyEveryEnable) {
  engine::GameObject* object = world.runtime.createObject("Indexer");
  object->addComponent<IndexerSyntaxTest>();
  // Adding the component enables it once; switching the object off and on enables it again, hence
  // the two errors below.
  object->setActive(false);
  object->setActive(true);
  int errors = 0;
  for (const engine::LogEntry& line : log.lines())
    if (line.level == engine::LogLevel::Error) {
      ++errors;
      EXPECT_EQ(line.text, "'strength' cannot be found in data!");
    }
  EXPECT_EQ(errors, 2);
  EXPECT_TRUE(log.contains("'speed' data is assigned!"));
  EXPECT_TRUE(log.contains("'age' data returned."));
}

TEST_F(FrameworkSamplesTest, RoutineRunnerStepsInOrderAndDropsFinishedRoutines) {
  CustomCoroutineTest* runner = world.runtime.createObject("Runner")->addComponent<CustomCoroutineTest>();
  world.frames(1);
  EXPECT_TRUE(log.contains("Elapsed Time: "));
  world.frames(10);
  EXPECT_EQ(runner->runningRoutines(), 0u) << "the test routine ends after its ten further steps";

  std::string order;
  int steps = 0;
  // A routine returns true to be stepped again and false when it is finished. These two hold
  // references to order and steps, which must outlive their last step.
  runner->startRoutine([&order] { order += "a"; return false; });
  runner->startRoutine([&order, &steps] { order += "b"; return ++steps < 3; });
  runner->startRoutine(CustomCoroutineTest::VornWaitForSec(0.1f));
  world.frames(3);
  // Frame 1 adds "ab" and drops the first routine; frames 2 and 3 add one "b" each. At the third
  // call ++steps < 3 is false, so the second routine ends too and the wait alone is left.
  EXPECT_EQ(order, "abbb");
  EXPECT_EQ(runner->runningRoutines(), 1u) << "three frames of 1/60 s are short of 0.1 s";
  // Three more frames make six, or 0.1 s, which completes the wait.
  world.frames(3);
  EXPECT_EQ(runner->runningRoutines(), 0u);
}

TEST_F(FrameworkSamplesTest, PersonRenamedTwoSecondsAfterStartRaisesTheNotice) {
  VornCore::NotifyPropertyChangesTest* sample = world.runtime.createObject("Notify")->addComponent<VornCore::NotifyPropertyChangesTest>();
  // 1.9 s stops just short of the rename; the later 0.2 s passes it, at 2.1 s.
  world.seconds(1.9f);
  ASSERT_NE(sample->person(), nullptr);
  const std::string first = sample->person()->fullName();
  EXPECT_FALSE(log.contains("e.PropertyName"));
  world.seconds(0.2f);
  EXPECT_NE(sample->person()->fullName(), first);
  EXPECT_TRUE(log.contains("e.PropertyName"));
}

TEST_F(FrameworkSamplesTest, ALocalRaiseFourSecondsInReachesOnlyTheRaisersOwnObject) {
  auto countOf = [this](const char* text) {
    int n = 0;
    // Compares the whole text, so a longer line that merely contains it is not counted.
    for (const engine::LogEntry& line : log.lines()) n += line.text == text;
    return n;
  };
  struct Case {
    bool componentAOnTheSameObject;
    int heardByA;
  };
  for (Case c : {Case{false, 0}, Case{true, 1}}) {
    SCOPED_TRACE(c.componentAOnTheSameObject);
    // The log runs on through both cases, so lines from the first must be subtracted in the
    // second.
    const int heardBefore = countOf("ComponentA::onComponentTestAction");
    engine::GameObject* other = world.runtime.createObject("Other");
    // This object listens in both cases. In the second the count rises by 1 and not by 2, which
    // shows that a local raise does not reach it.
    other->addComponent<ComponentA>();
    engine::GameObject* raiser = world.runtime.createObject("Raiser");
    if (c.componentAOnTheSameObject) raiser->addComponent<ComponentA>();
    raiser->addComponent<ComponentB>();
    world.seconds(3.9f);
    EXPECT_EQ(countOf("ComponentA::onComponentTestAction"), heardBefore);
    world.seconds(0.2f);
    EXPECT_EQ(countOf("ComponentA::onComponentTestAction") - heardBefore, c.heardByA);
    EXPECT_EQ(countOf("ComponentB::onComponentTestAction"), 0) << "it stopped listening at 2 s";
    // Both objects go, so the next case starts without their listeners or a second raiser.
    world.runtime.destroyImmediate(other);
    world.runtime.destroyImmediate(raiser);
  }
}

TEST_F(FrameworkSamplesTest, AnAwaitedTimeSpanWaitsInRealTimeWhateverTheTimeScale) {
  world.runtime.createObject("Awaiting")->addComponent<AsyncAwait_Instead_Of_Coroutines>();
  world.frames(1);
  EXPECT_TRUE(log.contains("Wait for 1 second: Time: "));
  // Scaled time stands still from here, so the wait can end by real time alone: a further 0.9 s is
  // too short, 1.1 s is enough.
  engine::Time::setTimeScale(0.f);
  world.seconds(0.9f);
  EXPECT_FALSE(log.contains("Done: Time: "));
  world.seconds(0.2f);
  // The scale is set through a static call and not on this world, so it is put back before the
  // test ends.
  engine::Time::setTimeScale(1.f);
  EXPECT_TRUE(log.contains("Done: Time: "));
}

// The plain events of the reference, in its start step: the raise and the call by name reach its
// handler, the combined handler runs both parts, the makers give their own kinds, the closures see 10.
TEST_F(FrameworkSamplesTest, ReferenceDispatcherRaisesCallsByNameAndClosesOverItsLocal) {
  auto reference = world.runtime.createObject("Reference")->addComponent<Dispatcher::Referance::RefDispatcher>();
  world.frames(1);
  EXPECT_TRUE(reference->handlers.contains("first"));
  EXPECT_EQ(reference->handledEvents(), 2);
  EXPECT_EQ(reference->contravariantCalls(), 2);
  ASSERT_EQ(reference->madeObjects().size(), 2u);
  using Dispatcher::Referance::AnimatedObject;
  // The made objects are held by pointers to a base type, and the cast reveals the real one: the
  // first must not be an AnimatedObject, the second must.
  EXPECT_EQ(dynamic_cast<const AnimatedObject*>(reference->madeObjects()[0].get()), nullptr);
  EXPECT_NE(dynamic_cast<const AnimatedObject*>(reference->madeObjects()[1].get()), nullptr);
  // x = 2, y = 3, v = 10.
  EXPECT_EQ(reference->closureResults(), (std::vector<int>{15, 40, 16, 50}));
  EXPECT_TRUE(log.contains("Action delegate with either no return value or no parameters."));
  EXPECT_TRUE(log.contains("outter local variable is = 10"));
}

TEST_F(FrameworkSamplesTest, JuiceBoxTestLogsTheWobblesEndAFrameLater) {
  auto sample = world.runtime.createObject("Juice")->addComponent<VornCore::JuiceBoxTest>();
  // Called directly, before a frame has run, so the next check shows that the call itself does not
  // log the end.
  sample->playJuiceWobbleEffect();
  EXPECT_FALSE(log.contains("Animation is completed."));
  world.frames(1);
  EXPECT_TRUE(log.contains("Animation is completed."));
}

// Its own fields first (the child as its id), then the same with the child's own JSON appended.
TEST_F(FrameworkSamplesTest, SerializerLogsItsJsonThenAppendsTheChilds) {
  auto child = world.runtime.createObject("Child")->addComponent<VornCore::SerializerChildTest>();
  auto sample = world.runtime.createObject("Serializer")->addComponent<VornCore::SerializerTest>();
  // Sets the field by name to a reference to the child, which toJson then writes as the child's
  // id.
  engine::setField(*sample, "_child", test::TestWorld::refTo(*child));
  const std::string own = sample->toJson();
  EXPECT_NE(own.find(R"("_customData":{"stringData":"StringData","floatData":1.5})"), std::string::npos) << own;
  EXPECT_NE(own.find(R"("_child":{"id":)" + std::to_string(child->id().value()) + "}"), std::string::npos) << own;
  sample->serializeData();
  const std::string prefix = "[SerializerTest::serializeData] Serialized Data: \n\n";
  std::vector<std::string> logged;
  for (const engine::LogEntry& line : log.lines())
    if (line.text.starts_with(prefix)) logged.push_back(line.text);
  // The child's JSON follows straight after the closing brace of the sample's own, so the second
  // line holds two objects in a row and not one nested in the other.
  EXPECT_EQ(logged, (std::vector<std::string>{prefix + own + "\n\n",
                                              prefix + own + R"({"childInt":100,"childString":"ChildString"})" + "\n\n"}));
}

TEST(FrameworkSamplesSceneTest, SamplesSceneLoadsAndRunsWithoutErrorsBeyondTheIndexers) {
  // Starts before the world, unlike the fixture's capture, so lines from the setup and the scene
  // load count too.
  engine::Log::Capture log;
  test::TestWorld world;
  engine::TypeRegistry types;
  // Both sets of types are registered before the load, because the asset store and the object
  // builder work from this registry.
  engine::registerEngineTypes(types);
  Vorn::registerFrameworkTypes(types);
  engine::AssetStore assets{DIGFALL_CONTENT_DIR, types};
  engine::ObjectBuilder builder{world.runtime, types, assets};
  engine::ContentScenes scenes{DIGFALL_CONTENT_DIR, builder};
  world.runtime.setSceneSource(&scenes);
  ASSERT_NE(world.runtime.loadScene("Samples"), nullptr);
  // Long enough to cover the 0.1 s self-destruction and the rename at 2 s.
  world.seconds(2.5f);
  int errors = 0;
  for (const engine::LogEntry& line : log.lines()) errors += line.level == engine::LogLevel::Error;
  // The single error is the indexer's absent key, logged once here because the object is not
  // switched off and on again.
  EXPECT_EQ(errors, 1) << log.text();
  EXPECT_TRUE(log.contains("'strength' cannot be found in data!"));
  EXPECT_TRUE(log.contains("e.PropertyName"));
  EXPECT_TRUE(world.runtime.findObjectsOfType<DispatcherNoNeedRemoveListenerTest>().empty()) << "the sample and its twin";
  EXPECT_TRUE(log.contains("outter local variable is = 10"));
}

}  // namespace
