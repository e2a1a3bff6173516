/*
 * Drives a state machine whose states write each enter and exit to a shared list, and compares
 * that list with the expected order. The machine keeps a stack whose top is the active state, and
 * beside it runs async states that leave the stack alone. Moves it cannot make are logged and
 * change nothing.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneRuntime.h"
#include "engine/services/Log.h"
#include "framework/fsm/FSM.h"

namespace {

// Unknown is never registered, which makes it the target for refused moves. The log shows states
// as numbers: Run is 1, Unknown is 3.
enum class Mode { Idle, Run, Jump, Unknown };
using Calls = std::vector<std::string>;

struct Recorded : Vorn::AI::State<Mode> {
  Calls* calls;
  std::string label;
  Recorded(Mode m, Calls& c, std::string l) : State(m, nullptr), calls(&c), label(std::move(l)) {}
  void onEnter() override { calls->push_back("enter " + label); }
  // Has its own label so that a test can tell whether a state was entered with data or without.
  void onEnter(const std::any&) override { calls->push_back("enter+data " + label); }
  void onExit() override { calls->push_back("exit " + label); }
  void onUpdate() override {}
};

// The states are members of the machine, so the pointers given to addStates stay good as long as
// the machine exists.
struct Machine : Vorn::AI::FSM<Mode> {
  Calls* calls;
  Recorded idle, run, jump;
  explicit Machine(Calls& c) : calls(&c), idle(Mode::Idle, c, "idle"), run(Mode::Run, c, "run"), jump(Mode::Jump, c, "jump") {}
  void onInitialize() override {
    addStates({&idle, &run, &jump});
    setInitialState(Mode::Idle);
  }
};

struct FSMTest : ::testing::Test {
  engine::SceneRuntime runtime;
  Calls calls;
  Machine* machine = runtime.createObject("Machine")->addComponent<Machine>(calls);
  void SetUp() override {
    // The initial state is entered during the first frame. The list is cleared afterwards so that
    // a test sees only what it caused itself.
    runtime.frame(1.f / 60.f);
    ASSERT_EQ(calls, Calls{"enter idle"});
    calls.clear();
  }
};

TEST_F(FSMTest, ReEnablingEntersTheSameStateAgainWithoutADuplicate) {
  machine->setEnabled(false);
  machine->setEnabled(true);
  EXPECT_EQ(calls, (Calls{"exit idle", "enter idle"}));
  // Enabling enters the state that is already on the stack and must not push it a second time.
  EXPECT_EQ(machine->stack().size(), 1u);
  EXPECT_EQ(machine->activeState(), &machine->idle);
}

TEST_F(FSMTest, DisableThenDestroyLeavesTheStateOnce) {
  machine->setEnabled(false);
  // Disabling has already left the state, so destruction must not leave it again. The machine
  // pointer is dead after this.
  runtime.destroyImmediate(&machine->gameObject());
  EXPECT_EQ(calls, Calls{"exit idle"});
}

TEST_F(FSMTest, RefusedMovesLeaveStackAndStateAlone) {
  engine::Log::Capture log;
  machine->pop();
  machine->switchState(Mode::Idle);
  machine->switchState(Mode::Unknown);
  machine->push(Mode::Unknown);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(log.contains("[FSM::runFSM] Last state of stack cannot be removed."));
  EXPECT_TRUE(log.contains("FSM::changeState Already same state: Recorded"));
  EXPECT_TRUE(log.contains("[FSM::switchState] State: '3' is not registered."));
  EXPECT_TRUE(log.contains("[FSM::push] State: '3' is not registered."));
  EXPECT_EQ(machine->activeState(), &machine->idle);
  EXPECT_EQ(machine->stack().size(), 1u);
}

TEST_F(FSMTest, PushPopSwitchAndParallelStates) {
  machine->push(Mode::Run);
  // Replaces the top: the stack goes from idle, run to idle, jump. That is why the pop returns to
  // idle and not to run.
  machine->switchState(Mode::Jump, std::any(3));
  machine->pop();
  EXPECT_EQ(calls, (Calls{"exit idle", "enter run", "exit run", "enter+data jump", "exit jump", "enter idle"}));
  calls.clear();
  engine::Log::Capture log;
  machine->runAsyncState(Mode::Run);
  machine->runAsyncState(Mode::Run);
  machine->stopAsyncState(Mode::Run);
  machine->stopAsyncState(Mode::Run);
  // There is no exit of idle here: the async state runs beside the active one. The repeated start
  // and stop are only logged.
  EXPECT_EQ(calls, (Calls{"enter run", "exit run"}));
  EXPECT_TRUE(log.contains("FSM::runAsyncState state: 1 already activated!"));
  EXPECT_TRUE(log.contains("[FSM::stopAsyncState] State: '1' is not active to be stopped!"));
}

}  // namespace
