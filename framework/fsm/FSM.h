/*
 * Runs states as a scene component. start leads through initialize, the machine's own registration
 * and runFSM to the first push; after that push, pop and switchState change the current state, and
 * update drives it. Requests carry a key that is looked up among the registered states. Async
 * states come from the same list and are kept in a map, entered and left by their own calls
 * without touching the stack. The _entered flag pairs onEnter with onExit, so disabling the
 * component leaves the current state and enabling it enters that state again.
 */
#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/services/Log.h"
#include "framework/helpers/TypeName.h"

namespace Vorn::AI {

template <class TStateType>
class IState {
 public:
  virtual ~IState() = default;
  virtual void onEnter() = 0;
  virtual void onEnter(const std::any& data) = 0;
  virtual void onExit() = 0;
  virtual void onUpdate() = 0;
  virtual TStateType state() const = 0;
};

template <class TStateType>
class IFSM;

template <class TStateType>
class State : public IState<TStateType> {
 public:
  State(TStateType state, IFSM<TStateType>* owner) : _state(state), _owner(owner) {}
  TStateType state() const override { return _state; }

 protected:
  TStateType _state;
  IFSM<TStateType>* _owner;
};

template <class TStateType>
class IFSM {
 public:
  virtual ~IFSM() = default;
  virtual void push(TStateType state) = 0;
  virtual void push(TStateType state, const std::any& data) = 0;
  virtual void pop() = 0;
  virtual void switchState(TStateType state) = 0;
  virtual void switchState(TStateType state, const std::any& data) = 0;
  virtual void runAsyncState(TStateType state) = 0;
  virtual void runAsyncState(TStateType state, const std::any& data) = 0;
  virtual void stopAsyncState(TStateType state) = 0;
};

// A stack of states keyed by a value type, plus parallel states beside it. A concrete machine
// registers its states (it owns them) in onInitialize and may choose the initial one.
template <class TStateType>
class FSM : public engine::Component, public IFSM<TStateType> {
 public:
  using StateRef = IState<TStateType>*;
  std::function<void()> onInitilized;

  void initialize() {
    onInitialize();
    // Set before runFSM, because pushState refuses to work while the machine is inactive.
    _isActive = true;
    _initialized = true;
    runFSM();
    if (onInitilized) onInitilized();
  }

  // Looks the key up at once, so the states must be registered first. An unknown key makes
  // _currentState null, and during initialize runFSM then falls back to the first registered
  // state. Nothing is entered here.
  void setInitialState(TStateType state) {
    _initalState = state;
    _currentState = bring(state);
  }

  void push(TStateType state) override { pushState(state, nullptr); }
  void push(TStateType state, const std::any& data) override { pushState(state, &data); }

  // With A, B, C on the stack, C gets onExit and B gets onEnter without data, even if B was first
  // pushed with some. At least one state stays on the stack.
  void pop() override {
    if (!_isActive) return engine::Log::info("FSM::pop SM is not active yet!");
    if (_stack.size() < 2) return engine::Log::warning("[FSM::runFSM] Last state of stack cannot be removed.");
    // The stack and _currentState move before the callbacks run, so activeState() called inside
    // onExit already returns the uncovered state.
    StateRef popped = _stack.back();
    _stack.pop_back();
    _currentState = _stack.back();
    popped->onExit();
    enter(_currentState, nullptr);
  }

  void switchState(TStateType state) override { switchTo(state, nullptr); }
  void switchState(TStateType state, const std::any& data) override { switchTo(state, &data); }

  void runAsyncState(TStateType state) override { runAsync(state, nullptr); }
  void runAsyncState(TStateType state, const std::any& data) override { runAsync(state, &data); }

  void stopAsyncState(TStateType state) override {
    auto it = _activeAsyncStates.find(state);
    if (it == _activeAsyncStates.end())
      return engine::Log::warning("[FSM::stopAsyncState] State: '" + keyText(state) + "' is not active to be stopped!");
    StateRef s = it->second;
    // Erased before onExit runs, so that callback can start the same key again.
    _activeAsyncStates.erase(it);
    s->onExit();
  }

  // Lookup takes the first state with a matching key, so a later one under the same key is not
  // found.
  void addState(StateRef state) { _states.push_back(state); }
  void addStates(const std::vector<StateRef>& states) { _states.insert(_states.end(), states.begin(), states.end()); }
  // Only unregisters. The stack, _currentState and the async map may still hold the same raw
  // pointer, so the state must stay alive until they let go of it.
  void removeState(StateRef state) {
    if (auto it = std::find(_states.begin(), _states.end(), state); it != _states.end()) _states.erase(it);
  }
  // The range is not checked: index and index + count must both lie within _states.
  void removeStates(int index, int count) { _states.erase(_states.begin() + index, _states.begin() + index + count); }

  void restart() {
    if (_currentState) exit();
    setInitialState(_initalState);
    if (_currentState) enter(_currentState, nullptr);
  }

  bool active() const { return _isActive; }
  // Unlike onDisable, this pauses updates and new transitions without calling onExit on the
  // current state.
  void setActive(bool active) { _isActive = active; }
  bool isInitialized() const { return _initialized; }
  StateRef activeState() const { return _currentState; }
  const std::vector<StateRef>& stack() const { return _stack; }

 protected:
  // Registers the states; every concrete machine provides it.
  virtual void onInitialize() = 0;

  void onEnable() override {
    _isActive = true;
    // Back from a disable: the current state was left then and is entered again, in its place.
    if (_initialized && _currentState && !_entered) enter(_currentState, nullptr);
  }
  void start() override { initialize(); }
  void update() override {
    if (_currentState && _isActive) _currentState->onUpdate();
  }
  void onDisable() override {
    _isActive = false;
    exit();
  }
  void onDestroy() override { exit(); }

  std::vector<StateRef> _states;
  std::map<TStateType, StateRef> _activeAsyncStates;
  std::vector<StateRef> _stack;
  StateRef _previousState = nullptr;
  StateRef _currentState = nullptr;

 private:
  StateRef bring(TStateType key) const {
    for (StateRef s : _states)
      if (s->state() == key) return s;
    return nullptr;
  }

  static std::string keyText(TStateType key) {
    // if constexpr drops the stream branch for enums, so a scoped enum needs no operator<<. An
    // enumerator of value 3 is logged as 3.
    if constexpr (std::is_enum_v<TStateType>) {
      return std::to_string(static_cast<std::underlying_type_t<TStateType>>(key));
    } else {
      std::ostringstream text;
      text << key;
      return text.str();
    }
  }

  // Unregistered keys are refused and leave the stack and the current state as they are.
  StateRef registered(TStateType key, const char* operation) const {
    StateRef s = bring(key);
    if (!s) engine::Log::error(std::string("[FSM::") + operation + "] State: '" + keyText(key) + "' is not registered.");
    return s;
  }

  // A null pointer means no data was given and selects the plain onEnter; an empty std::any still
  // counts as data.
  static void enterState(StateRef s, const std::any* data) {
    if (data) {
      s->onEnter(*data);
    } else {
      s->onEnter();
    }
  }

  void enter(StateRef s, const std::any* data) {
    // Set before the callback, so a transition requested inside onEnter finds this state entered
    // and leaves it properly.
    _entered = true;
    enterState(s, data);
  }

  // Leaves the current state once; a second exit without an enter between does nothing.
  void exit() {
    if (!_currentState || !_entered) return;
    // Cleared before the callback, so disabling the component from inside onExit does not call it
    // twice.
    _entered = false;
    _currentState->onExit();
  }

  void runFSM() {
    if (!_currentState) {
      if (_states.empty()) return;
      engine::Log::warning("[FSM::runFSM] Initial state is not assigned. First state will be initialized automatically.");
      _currentState = _states.front();
    }
    // The current state is so far only chosen; pushing it by key puts it on the stack and enters
    // it.
    pushState(_currentState->state(), nullptr);
  }

  void pushState(TStateType key, const std::any* data) {
    if (!_isActive) return engine::Log::info("FSM::push SM is not active yet!");
    StateRef s = registered(key, "push");
    if (!s) return;
    // On the first push the stack is empty and there is nothing to leave. The covered state stays
    // on the stack and is entered again when pop uncovers it.
    if (!_stack.empty() && _entered) {
      _entered = false;
      _stack.back()->onExit();
    }
    _stack.push_back(s);
    _currentState = s;
    enter(s, data);
  }

  // Replaces the top and keeps the depth: switching to C with A, B on the stack gives A, C, and A
  // gets no callback. The key is resolved before anything is left, so a refused switch changes
  // nothing.
  void switchTo(TStateType key, const std::any* data) {
    if (!_isActive) return engine::Log::info("FSM::switchState SM is not active yet!");
    if (_currentState && _currentState->state() == key)
      return engine::Log::info("FSM::changeState Already same state: " + shortTypeName(typeid(*_currentState)));
    StateRef s = registered(key, "switchState");
    if (!s) return;
    if (_currentState) {
      exit();
      if (!_stack.empty()) _stack.pop_back();
    }
    _stack.push_back(s);
    _currentState = s;
    enter(s, data);
  }

  void runAsync(TStateType key, const std::any* data) {
    if (!_isActive) return engine::Log::info("FSM::runAsyncState SM is not active yet!");
    if (_activeAsyncStates.count(key))
      return engine::Log::info("FSM::runAsyncState state: " + keyText(key) + " already activated!");
    StateRef s = registered(key, "runAsyncState");
    if (!s) return;
    // Recorded before onEnter, so a state that stops itself there is found in the map.
    _activeAsyncStates[key] = s;
    enterState(s, data);
  }

  bool _isActive = true;
  bool _initialized = false;
  bool _entered = false;  // the current state has been entered and not yet left
  TStateType _initalState{};
};

}  // namespace Vorn::AI
