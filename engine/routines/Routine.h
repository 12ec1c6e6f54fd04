#pragma once
// Timed routines: C++20 coroutines that the scheduler resumes from the frame
// loop.
//
//   Routine GameManager::WaitAndDo(float seconds, std::function<void()> callback) {
//     co_await WaitRealSeconds{seconds};
//     if (callback) callback();
//   }
//   ... StartRoutine(WaitAndDo(1.5f, [] { ... }));
//
// A Routine value is inert until a component starts it (Component::
// StartRoutine); it then runs at once up to its first wait and belongs to
// that component: it ends when the component is destroyed or its object is
// deactivated, or when it is stopped through its RoutineHandle.
//
// Each wait names its clock in its type, so waiting on the wrong clock is a
// different type, not a silent mistake:
//   WaitGameSeconds{s}  seconds of game time (stops while the time scale is 0)
//   WaitRealSeconds{s}  seconds of real time (unaffected by the time scale)
//   NextFrame{}         resumes in the next frame's routine pass
//   NextPhysicsStep{}   resumes in the next physics step (or, while the time
//                       scale is 0, in the next frame's physics phase)
//   WaitUntil{pred}     resumes in the first routine pass where pred() is true
//   co_await Routine    starts it as a child and waits until it ends
//   co_await handle     waits until an already running routine ends
//
// After a co_await the world may have changed: re-read what you need through
// Refs; never keep raw pointers to other objects across a wait.
//
// Name values that need destroying before a co_await instead of making them
// in its operand (a lambda with captures, a handle returned by a call):
//   const auto ready = [load] { return load.IsDone(); };
//   co_await WaitUntil{ready};
// Our compiler (GCC 12) destroys such temporaries of a co_await twice. The
// waits themselves hold nothing that needs destroying, for the same reason.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Scheduler;

// Identifies a started routine; reads as not running once it has ended.
struct RoutineHandle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
  explicit operator bool() const { return index != 0; }
  friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

class Routine {
 public:
  struct promise_type {
    Scheduler* scheduler = nullptr;
    RoutineHandle self{};
    std::exception_ptr error;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  explicit operator bool() const { return static_cast<bool>(handle_); }
  // Gives the coroutine to the scheduler.
  Handle Release() { return std::exchange(handle_, {}); }

  // co_await on a routine starts it as a child of the awaiting one.
  struct Awaiter {
    Handle child;
    RoutineHandle started{};
    bool await_ready() const noexcept { return !child; }
    bool await_suspend(std::coroutine_handle<promise_type> parent);
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() && { return Awaiter{Release()}; }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_{};
};

// --- Waits ------------------------------------------------------------------
// Each awaiter registers the suspended routine with its scheduler. They can
// only be awaited inside a Routine (await_suspend takes a Routine's handle).

struct WaitGameSeconds {
  float seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
  void await_resume() const noexcept {}
};

struct WaitRealSeconds {
  float seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
  void await_resume() const noexcept {}
};

struct NextPhysicsStep {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
  void await_resume() const noexcept {}
};

// The awaiters hold nothing that needs destroying: the compiler may destroy
// the awaiter of a co_await more than once. WaitUntil keeps its condition
// on the heap until the scheduler takes it (or it is met at once); use it
// only as the operand of co_await.
class WaitUntil {
 public:
  template <typename Predicate>
  WaitUntil(Predicate&& predicate)  // NOLINT: co_await WaitUntil{[] { ... }}
      : predicate_(new std::function<bool()>(std::forward<Predicate>(predicate))) {}
  bool await_ready();
  void await_suspend(std::coroutine_handle<Routine::promise_type> h);
  void await_resume() const noexcept {}

 private:
  std::function<bool()>* predicate_;
};

// co_await a handle: waits until that routine has ended (at once if it has).
struct WaitRoutine {
  RoutineHandle routine;
  bool await_ready() const noexcept { return !routine; }
  // Returns false (does not suspend) when the routine has already ended.
  bool await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
  void await_resume() const noexcept {}
};
inline WaitRoutine operator co_await(RoutineHandle h) { return WaitRoutine{h}; }

}  // namespace engine
