/*
 * Pins down the order in which a SceneRuntime calls its components and systems. Many tests put a
 * Recorder on an object, run a frame or a destroy, and compare the shared log; take() between
 * steps drops the lines that belong to the setup. Awake and enable come on activation, start comes
 * in the next frame ahead of the updates, and disable and destroy wait for the end of the frame
 * unless destroyImmediate is called. Further tests cover lookups, refs, reparenting, frame deltas
 * and the phases of a frame.
 */
#include "engine/scene/SceneRuntime.h"

#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/routine/Wait.h"
#include "engine/services/Log.h"
#include "engine/time/Time.h"
#include "tests/engine/scene/LifecycleRecorder.h"

using engine::GameObject;
using engine::Ref;
using engine::SceneRuntime;
using enginetest::CallLog;
using enginetest::Recorder;
using Lines = std::vector<std::string>;

namespace {

constexpr float kFrame = 1.f / 60.f;

struct SceneRuntimeTest : ::testing::Test {
  SceneRuntime runtime;
  CallLog log;

  // Builds objects inside a batch, as a scene load or instantiate does.
  template <class F>
  void batch(F&& build) {
    // Closes when this function returns, after build() is done; the awake and enable steps held
    // back until then run at that point.
    SceneRuntime::ActivationBatch b(runtime);
    build();
  }
};

TEST_F(SceneRuntimeTest, BatchRunsAwakeAndEnableInExecutionOrderThenStartBeforeUpdate) {
  batch([&] {
    GameObject* a = runtime.createObject("A");
    a->addComponent<Recorder>(log, "late", 10);
    a->addComponent<Recorder>(log, "plain");
    GameObject* b = runtime.createObject("B", &a->transform());
    b->addComponent<Recorder>(log, "early", -5);
    EXPECT_TRUE(log.lines.empty()) << "nothing runs while the batch is open";
  });
  // Sorted by execution order -5, 0, 10 across both objects, although "early" was added last and
  // on a child. Each component gets awake and enable as a pair before the next one has its turn.
  EXPECT_EQ(log.take(), (Lines{"early.awake", "early.enable", "plain.awake", "plain.enable", "late.awake", "late.enable"}));

  runtime.frame(kFrame);
  Lines frame = log.take();
  // The first three lines of the frame must be the starts, so no update of one component can come
  // before the start of another.
  Lines starts(frame.begin(), frame.begin() + 3);
  EXPECT_EQ(starts, (Lines{"early.start", "plain.start", "late.start"}));
  EXPECT_EQ(std::count(frame.begin(), frame.end(), "plain.update"), 1);
  auto firstUpdate = std::find(frame.begin(), frame.end(), "early.update");
  auto firstLate = std::find(frame.begin(), frame.end(), "early.late");
  EXPECT_LT(firstUpdate, firstLate);
}

TEST_F(SceneRuntimeTest, AddComponentOnActiveObjectAwakesAtOnce) {
  GameObject* a = runtime.createObject("A");
  a->addComponent<Recorder>(log, "r");
  EXPECT_EQ(log.take(), (Lines{"r.awake", "r.enable"}));
}

TEST_F(SceneRuntimeTest, ActivationChangesEnableAndDisableTheSubtree) {
  GameObject* parent = runtime.createObject("P");
  GameObject* child = runtime.createObject("C", &parent->transform());
  // Switched off before it gets its recorder, so the add below happens on an inactive object and
  // awake is held back.
  child->setActive(false);
  parent->addComponent<Recorder>(log, "p");
  child->addComponent<Recorder>(log, "c");
  EXPECT_EQ(log.take(), (Lines{"p.awake", "p.enable"})) << "an inactive child is not created yet";

  child->setActive(true);
  EXPECT_EQ(log.take(), (Lines{"c.awake", "c.enable"}));
  parent->setActive(false);
  EXPECT_EQ(log.take(), (Lines{"p.disable", "c.disable"}));
  EXPECT_FALSE(child->activeInHierarchy());
  parent->setActive(true);
  EXPECT_EQ(log.take(), (Lines{"p.enable", "c.enable"})) << "awake runs once only";

  auto* r = child->getComponent<Recorder>();
  r->setEnabled(false);
  // The second call changes nothing, so a single disable line is expected.
  r->setEnabled(false);
  EXPECT_EQ(log.take(), (Lines{"c.disable"}));
}

TEST_F(SceneRuntimeTest, DisabledComponentIsAwokenButNeitherEnabledNorStarted) {
  GameObject* a;
  batch([&] {
    a = runtime.createObject("A");
    // The batch is still open, so the component is already disabled by the time its awake is due.
    a->addComponent<Recorder>(log, "r")->setEnabled(false);
  });
  runtime.frame(kFrame);
  EXPECT_EQ(log.take(), (Lines{"r.awake"}));
  a->getComponent<Recorder>()->setEnabled(true);
  runtime.frame(kFrame);
  Lines lines = log.take();
  ASSERT_GE(lines.size(), 3u);
  // Just the first two lines are compared, as the rest of that frame holds updates.
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 2), (Lines{"r.enable", "r.start"}));
}

TEST_F(SceneRuntimeTest, ComponentDestroyedInItsOwnAwakeGetsNoEnableOrStart) {
  GameObject* a = runtime.createObject("A");
  // Adding to an active object would run awake at once, before onAwake could be set, so the object
  // is switched off first.
  a->setActive(false);
  auto r = a->addComponent<Recorder>(log, "r");
  r->onAwake = [&](Recorder& self) { runtime.destroy(&self); };
  a->setActive(true);
  runtime.frame(kFrame);
  // No disable line either: the component was never enabled, so there is nothing to undo before
  // destroy.
  EXPECT_EQ(log.take(), (Lines{"r.awake", "r.destroy"}));
  EXPECT_EQ(a->getComponent<Recorder>(), nullptr);
}

TEST_F(SceneRuntimeTest, ComponentFreedInItsOwnAwakeIsSafe) {
  GameObject* a = runtime.createObject("A");
  a->setActive(false);
  // Same setup as the test above, but the component is destroyed while its own awake is still on
  // the call stack, so the runtime must not go on to enable it.
  a->addComponent<Recorder>(log, "r")->onAwake = [&](Recorder& self) { runtime.destroyImmediate(&self); };
  a->setActive(true);
  runtime.frame(kFrame);
  Lines lines = log.take();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "r.destroy"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "r.enable"), 0);
}

TEST_F(SceneRuntimeTest, DeferredDestroyMarksAtOnceAndFreesAtEndOfFrame) {
  GameObject* a = runtime.createObject("A");
  GameObject* child = runtime.createObject("Child", &a->transform());
  child->addComponent<Recorder>(log, "c");
  Ref<GameObject> ref(a);
  Ref<Recorder> childRef(child->getComponent<Recorder>());
  runtime.frame(kFrame);
  log.take();

  runtime.destroy(a);
  // Marking the same object twice must not queue its steps twice.
  runtime.destroy(a);
  EXPECT_FALSE(ref) << "reads as destroyed at once";
  // The mark covers the whole subtree at once, so a ref to a component on the child reads empty
  // too.
  EXPECT_FALSE(childRef);
  EXPECT_TRUE(log.lines.empty()) << "the disable and destroy steps wait for the end of the frame";
  runtime.frame(kFrame);
  Lines lines = log.take();
  EXPECT_EQ(lines, (Lines{"c.disable", "c.destroy"})) << "no update after the mark, one destroy only";
  EXPECT_TRUE(runtime.findObjectsOfType<Recorder>(true).empty());
}

TEST_F(SceneRuntimeTest, DestroyImmediateRunsDisableThenDestroyNow) {
  GameObject* a = runtime.createObject("A");
  a->addComponent<Recorder>(log, "a");
  log.take();
  runtime.destroyImmediate(a);
  EXPECT_EQ(log.take(), (Lines{"a.disable", "a.destroy"}));
  runtime.frame(kFrame);
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(SceneRuntimeTest, ObjectsMadeAfterADestroyImmediateBetweenFramesRun) {
  GameObject* a = runtime.createObject("A");
  a->addComponent<Recorder>(log, "a");
  runtime.frame(kFrame);
  // Removes the recorder between frames, after it has been through one. The recorder added next
  // must still be picked up and updated exactly once in the following frame.
  runtime.destroyImmediate(a);
  runtime.createObject("B")->addComponent<Recorder>(log, "b");
  log.take();
  runtime.frame(kFrame);
  Lines lines = log.take();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "b.update"), 1);
}

TEST_F(SceneRuntimeTest, DestroyingAComponentLeavesItsObject) {
  GameObject* a = runtime.createObject("A");
  auto r = a->addComponent<Recorder>(log, "r");
  EXPECT_EQ(a->componentCount(), 2) << "the transform counts";
  runtime.destroy(r);
  // The count drops from 2 to 1 with the mark itself, before the end of the frame frees the
  // component.
  EXPECT_EQ(a->componentCount(), 1);
  runtime.frame(kFrame);
  EXPECT_TRUE(Ref<GameObject>(a));
  EXPECT_EQ(a->getComponent<Recorder>(), nullptr);
}

TEST_F(SceneRuntimeTest, LookupsByClassAndInterface) {
  struct Marker {
    virtual ~Marker() = default;
  };
  // Marker has no tie to Component, so finding a Tagged through it depends on the object's real
  // type and not on its component base.
  struct Tagged : engine::Component, Marker {};
  GameObject* a = runtime.createObject("A");
  GameObject* b = runtime.createObject("B", &a->transform());
  GameObject* c = runtime.createObject("C", &b->transform());
  Tagged* first = a->addComponent<Tagged>();
  Tagged* deep = c->addComponent<Tagged>();
  c->setActive(false);

  // Inactive objects are left out unless the argument is true, so the one on c is missing here and
  // makes it two in the next line.
  EXPECT_EQ(runtime.findObjectsOfType<Marker>().size(), 1u);
  EXPECT_EQ(runtime.findObjectsOfType<Marker>(true).size(), 2u);
  EXPECT_EQ(runtime.findObjectOfType<Tagged>(), first);
  EXPECT_EQ(b->getComponentInChildren<Tagged>(), nullptr);
  EXPECT_EQ(b->getComponentInChildren<Tagged>(true), deep);
  // b has none of its own, so the search climbs to a. From c it stops at c itself, even though c
  // is inactive.
  EXPECT_EQ(b->getComponentInParent<Marker>(), dynamic_cast<Marker*>(first));
  EXPECT_EQ(c->getComponentInParent<Marker>(), dynamic_cast<Marker*>(deep)) << "self first";
  EXPECT_EQ(a->getComponentsInChildren<Tagged>(true).size(), 2u);
}

TEST_F(SceneRuntimeTest, KeepAliveObjectsSurviveASingleSceneLoad) {
  struct Source : engine::SceneSource {
    bool has(std::string_view) const override { return true; }
    bool build(SceneRuntime& rt, engine::Scene&) override {
      // Carries no recorder, so the new scene adds no lines to the log.
      rt.createObject("Built");
      return true;
    }
  } source;
  runtime.setSceneSource(&source);
  runtime.loadScene("First");
  GameObject* kept = runtime.createObject("Kept");
  kept->addComponent<Recorder>(log, "kept");
  GameObject* lost = runtime.createObject("Lost");
  lost->addComponent<Recorder>(log, "lost");
  runtime.dontDestroyOnLoad(kept);
  log.take();

  runtime.loadScene("Second");
  // The kept recorder writes nothing at all: it is neither disabled nor enabled again by its move
  // to the keep-alive scene or by the load.
  EXPECT_EQ(log.take(), (Lines{"lost.disable", "lost.destroy"}));
  EXPECT_TRUE(Ref<GameObject>(kept));
  EXPECT_EQ(kept->scene(), runtime.keepAliveScene());
  EXPECT_EQ(runtime.activeScene()->name(), "Second");
}

TEST_F(SceneRuntimeTest, ReparentingKeepsOrResetsTheWorldPose) {
  GameObject* parent = runtime.createObject("P");
  parent->transform().setPosition({10.f, 0.f, 0.f});
  parent->transform().setLocalScale({2.f, 2.f, 2.f});
  // The child's offset from the parent is (0, 4, 0). Undoing the turn of 90 degrees about z gives
  // (4, 0, 0), and undoing the scale of 2 gives a local position of (2, 0, 0).
  parent->transform().setRotation(engine::Quaternion::euler(0.f, 0.f, 90.f));
  GameObject* child = runtime.createObject("C");
  child->transform().setPosition({10.f, 4.f, 0.f});

  child->transform().setParent(&parent->transform(), true);
  engine::Vector3 world = child->transform().position();
  EXPECT_NEAR(world.x, 10.f, 1e-4f);
  EXPECT_NEAR(world.y, 4.f, 1e-4f);
  EXPECT_NEAR(child->transform().localPosition().x, 2.f, 1e-4f) << "rotated by -90 and halved";

  // Without a parent the local position is the world position, so the kept (2, 0, 0) moves the
  // child away from (10, 4, 0). It joins the scene's roots behind P, at index 1.
  child->transform().setParent(nullptr, false);
  EXPECT_NEAR(child->transform().position().x, 2.f, 1e-4f) << "local values kept, world moves";
  EXPECT_EQ(child->transform().siblingIndex(), 1);
  child->transform().setAsFirstSibling();
  EXPECT_EQ(runtime.activeScene()->rootObjects().front(), child);
}

TEST_F(SceneRuntimeTest, AThrowingHookIsLoggedAndTheFrameGoesOn) {
  struct Faulty : engine::Component {
    void update() override { throw std::runtime_error("broken"); }
  };
  engine::Log::Capture capture;
  runtime.createObject("Bad")->addComponent<Faulty>();
  runtime.createObject("Good")->addComponent<Recorder>(log, "good");
  runtime.frame(kFrame);
  // The message names the hook, the object and the exception's own text.
  EXPECT_TRUE(capture.contains("update of 'Bad' threw: broken"));
  Lines lines = log.take();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "good.update"), lines.end());
}

TEST_F(SceneRuntimeTest, ApplicationNoticesReachRunningComponentsOnly) {
  struct Listener : engine::Component {
    std::vector<std::string>* out;
    explicit Listener(std::vector<std::string>& o) : out(&o) {}
    void onApplicationFocus(bool f) override { out->push_back(f ? "focus" : "blur"); }
    void onApplicationPause(bool p) override { out->push_back(p ? "pause" : "resume"); }
    void onApplicationQuit() override { out->push_back("quit"); }
  };
  std::vector<std::string> heard;
  runtime.createObject("On")->addComponent<Listener>(heard);
  GameObject* off = runtime.createObject("Off");
  off->addComponent<Listener>(heard);
  off->setActive(false);
  runtime.notifyFocus(true);
  runtime.notifyPause(true);
  runtime.notifyQuit();
  // Both listeners write to the same list, so a notice that reached the inactive one would show up
  // as a double entry.
  EXPECT_EQ(heard, (Lines{"focus", "pause", "quit"}));
}

TEST_F(SceneRuntimeTest, RefsToObjectsComponentsAndInterfacesReadEmptyOnceDestroyed) {
  struct Marker {
    virtual ~Marker() = default;
  };
  struct Tagged : engine::Component, Marker {};
  for (bool immediate : {false, true}) {
    GameObject* a = runtime.createObject("A");
    auto tagged = a->addComponent<Tagged>();
    Ref<GameObject> object(a);
    Ref<Tagged> component(tagged);
    // Marker is a second base that knows nothing of the engine's objects, yet a ref held through
    // it must still notice when the component goes away.
    Ref<Marker> asInterface(static_cast<Marker*>(tagged));
    ASSERT_TRUE(asInterface);
    // The ref must give back the Marker part of the component, whose address can differ from that
    // of the component itself.
    EXPECT_EQ(asInterface.get(), static_cast<Marker*>(tagged));

    if (immediate) {
      runtime.destroyImmediate(a);
    } else {
      runtime.destroy(a);
    }
    EXPECT_FALSE(object) << "immediate " << immediate;
    EXPECT_FALSE(component) << "immediate " << immediate;
    EXPECT_FALSE(asInterface) << "immediate " << immediate;
    runtime.frame(kFrame);
    EXPECT_EQ(asInterface.get(), nullptr) << "still empty once freed";
  }
}

TEST_F(SceneRuntimeTest, DestroyingInsideABatchSkipsTheTargetAndRunsTheRest) {
  // Crosses what is destroyed, the object or its component, with when, at once or at the end of
  // the frame. In all four cases the batch is open, so the target has not been awoken yet.
  enum class How { ObjectNow, ObjectLater, ComponentNow, ComponentLater };
  for (How how : {How::ObjectNow, How::ObjectLater, How::ComponentNow, How::ComponentLater}) {
    batch([&] {
      GameObject* a = runtime.createObject("A");
      auto doomed = a->addComponent<Recorder>(log, "a");
      runtime.createObject("B")->addComponent<Recorder>(log, "b");
      // The two pointers have different types; the cast on one side makes both branches convert to
      // the common base Object.
      engine::Object* target = (how == How::ObjectNow || how == How::ObjectLater) ? static_cast<engine::Object*>(a) : doomed;
      if (how == How::ObjectNow || how == How::ComponentNow) {
        runtime.destroyImmediate(target);
      } else {
        runtime.destroy(target);
      }
    });
    runtime.frame(kFrame);
    Lines lines = log.take();
    for (const char* hook : {"a.awake", "a.enable", "a.start", "a.update", "a.disable"})
      EXPECT_EQ(std::count(lines.begin(), lines.end(), hook), 0) << hook << " case " << int(how);
    for (const char* hook : {"b.awake", "b.enable", "b.start", "b.update"})
      EXPECT_EQ(std::count(lines.begin(), lines.end(), hook), 1) << hook << " case " << int(how);
    // B's recorder alone is left, counting inactive ones too. In the component cases the object A
    // lives on, but without a recorder.
    EXPECT_EQ(runtime.findObjectsOfType<Recorder>(true).size(), 1u) << "case " << int(how);
    // Removes B before the next case, which would otherwise find two recorders; the lines this
    // writes are dropped below.
    for (Recorder* r : runtime.findObjectsOfType<Recorder>(true)) runtime.destroyImmediate(&r->gameObject());
    log.take();
  }
}

TEST_F(SceneRuntimeTest, DestroyThenDestroyImmediateRunsTheStepsOnce) {
  GameObject* a = runtime.createObject("A");
  a->addComponent<Recorder>(log, "a");
  runtime.frame(kFrame);
  log.take();
  runtime.destroy(a);
  // Carries out the destruction that was already marked. The end of the following frame must then
  // find nothing left to do for this object.
  runtime.destroyImmediate(a);
  runtime.frame(kFrame);
  Lines lines = log.take();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "a.disable"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "a.destroy"), 1);
}

TEST_F(SceneRuntimeTest, InsideAPhysicsStepTheFrameDeltaIsTheFixedStep) {
  struct DeltaProbe : engine::Component {
    std::vector<float> fixed, frame;
    void fixedUpdate() override { fixed.push_back(engine::Time::deltaTime()); }
    void update() override { frame.push_back(engine::Time::deltaTime()); }
  };
  auto probe = runtime.createObject("Probe")->addComponent<DeltaProbe>();
  runtime.frame(0.05f);
  const float step = engine::Time::fixedDeltaTime();
  ASSERT_EQ(probe->fixed.size(), 2u) << "0.05 s holds two steps of " << step;
  // Inside fixedUpdate deltaTime() gives the step, while update in the same frame reads the full
  // 0.05 again.
  for (float d : probe->fixed) EXPECT_FLOAT_EQ(d, step);
  ASSERT_EQ(probe->frame.size(), 1u);
  EXPECT_FLOAT_EQ(probe->frame.front(), 0.05f) << "the frame delta comes back after the steps";
}

TEST_F(SceneRuntimeTest, OneFrameRunsItsPhasesInOrder) {
  struct PhaseSystem : engine::RuntimeSystem {
    CallLog* log;
    explicit PhaseSystem(CallLog& l) : log(&l) {}
    void beginFrame() override { log->add("system", "begin"); }
    void physicsStep(float) override { log->add("system", "physics"); }
    void afterUpdate() override { log->add("system", "afterUpdate"); }
    void render() override { log->add("system", "render"); }
    void endFrame() override { log->add("system", "end"); }
  } system(log);
  runtime.addSystem(&system);
  // The expected lines below hold each system phase once, so the second add must have no effect.
  runtime.addSystem(&system);  // systems that add themselves may be added again by their owner
  GameObject* a = runtime.createObject("A");
  auto r = a->addComponent<Recorder>(log, "a");
  // A lambda's captures live in the closure and not in the coroutine's frame, so waitFor has to
  // stay in scope until the routines are done. The wait and the label are taken by value, so each
  // routine keeps its own copies.
  auto waitFor = [&](auto wait, const char* label) -> engine::Routine {
    co_await wait;
    log.add("routine", label);
  };
  // Gets the start of "a" out of the way, so it does not appear in the frame under test.
  runtime.frame(kFrame);
  // Each routine runs up to its co_await at once and logs nothing yet; its line marks the moment
  // it is resumed.
  r->startRoutine(waitFor(engine::nextFixedStep(), "fixed"));
  r->startRoutine(waitFor(engine::nextFrame(), "frame"));
  r->startRoutine(waitFor(engine::endOfFrame(), "endOfFrame"));
  GameObject* doomed = runtime.createObject("Doomed");
  doomed->addComponent<Recorder>(log, "doomed");
  // Marked before the frame begins, so it gets no start or update in it and adds just its disable
  // and destroy.
  runtime.destroy(doomed);
  log.take();

  runtime.frame(0.02f);
  // Routines resume after the matching hooks: those on a fixed step after the system's physics,
  // those on the next frame after update, and those on the end of the frame after render. Marked
  // objects are destroyed next, and the systems' endFrame comes last.
  EXPECT_EQ(log.take(), (Lines{"system.begin", "a.fixed", "system.physics", "routine.fixed", "a.update", "routine.frame",
                               "system.afterUpdate", "a.late", "system.render", "routine.endOfFrame", "doomed.disable",
                               "doomed.destroy",
                               "system.end"}));
  // The system is a local and goes away before the fixture's runtime does, so it must be taken out
  // while it still exists.
  runtime.removeSystem(&system);
}

TEST_F(SceneRuntimeTest, ExecutionOrderAlsoOrdersTheUpdates) {
  // Made first on purpose of the check: creation order alone would put "late" ahead, so only the
  // execution order can give the expected result.
  runtime.createObject("Late")->addComponent<Recorder>(log, "late", 10);
  runtime.createObject("Early")->addComponent<Recorder>(log, "early", -10);
  log.take();
  runtime.frame(0.02f);
  Lines lines = log.take();
  for (const char* hook : {"start", "fixed", "update", "late"}) {
    auto early = std::find(lines.begin(), lines.end(), std::string("early.") + hook);
    auto late = std::find(lines.begin(), lines.end(), std::string("late.") + hook);
    ASSERT_NE(late, lines.end()) << hook;
    // If the early line were missing, find would return end(), which is not less than the late
    // position, so the check would fail.
    EXPECT_LT(early, late) << hook;
  }
}

TEST_F(SceneRuntimeTest, DestroyingADisabledComponentSkipsTheDisableStep) {
  for (bool immediate : {false, true}) {
    GameObject* a = runtime.createObject("A");
    // Awake, enable and disable have all run by the end of this line and are dropped by take(), so
    // a second disable would stand out below.
    a->addComponent<Recorder>(log, "a")->setEnabled(false);
    log.take();
    if (immediate) {
      runtime.destroyImmediate(a);
    } else {
      runtime.destroy(a);
    }
    runtime.frame(kFrame);
    EXPECT_EQ(log.take(), (Lines{"a.destroy"})) << "immediate " << immediate;
  }
}

}  // namespace
