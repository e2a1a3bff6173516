#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

class RoutineScheduler;
class Routine;

// Promise of a routine coroutine. The scheduler fills in where the routine runs before its
// first step; a nested routine inherits that from the routine awaiting it.
struct RoutinePromise {
  RoutineScheduler* scheduler = nullptr;
  std::uint32_t slot = 0;
  std::coroutine_handle<> continuation;  // the routine awaiting this one, if nested
  std::exception_ptr exception;

  Routine get_return_object() noexcept;
  // Lazy: a routine runs only once started on a scheduler or awaited by another routine.
  std::suspend_always initial_suspend() noexcept { return {}; }
  auto final_suspend() noexcept {
    struct Resumer {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<RoutinePromise> self) noexcept {
        auto next = self.promise().continuation;
        return next ? next : std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    return Resumer{};
  }
  void return_void() noexcept {}
  void unhandled_exception() noexcept { exception = std::current_exception(); }
};

// A frame-stepped routine: `engine::Routine C_Foo() { co_await engine::waitSeconds(1.f); }`.
// Owns its coroutine frame; destroying it (or stopping it on the scheduler) destroys the frame
// and with it any nested routine it is awaiting.
//
// `co_await C_Bar();` inside a routine runs C_Bar's first step at once and resumes the outer
// routine when C_Bar finishes; an exception escaping C_Bar is rethrown at that co_await.
class Routine {
 public:
  using promise_type = RoutinePromise;
  using Handle = std::coroutine_handle<RoutinePromise>;

  Routine() = default;
  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      reset();
      _handle = std::exchange(other._handle, {});
    }
    return *this;
  }
  ~Routine() { reset(); }

  bool valid() const { return bool(_handle); }
  bool done() const { return _handle && _handle.done(); }

  auto operator co_await() noexcept {
    struct Nested {
      Handle inner;
      bool await_ready() noexcept { return !inner || inner.done(); }
      std::coroutine_handle<> await_suspend(Handle outer) noexcept {
        RoutinePromise& p = inner.promise();
        p.scheduler = outer.promise().scheduler;
        p.slot = outer.promise().slot;
        p.continuation = outer;
        return inner;
      }
      void await_resume() {
        if (inner && inner.promise().exception) std::rethrow_exception(inner.promise().exception);
      }
    };
    return Nested{_handle};
  }

 private:
  friend struct RoutinePromise;
  friend class RoutineScheduler;
  explicit Routine(Handle handle) : _handle(handle) {}
  void reset() {
    if (_handle) std::exchange(_handle, {}).destroy();
  }

  Handle _handle;
};

inline Routine RoutinePromise::get_return_object() noexcept { return Routine(Routine::Handle::from_promise(*this)); }

}  // namespace engine
