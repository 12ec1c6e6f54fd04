#pragma once
// Waits of a timed routine on a tween (see Routine.h for the others):
//
//   Routine Door::C_Open() {
//     const TweenHandle slide = Tweens(world).TweenPosition(...);
//     const bool opened = co_await WaitTweenEnd{slide};
//     if (!opened) co_return;  // killed, or the door went
//     ...
//   }
// (the handle named first: see Routine.h on temporaries in a co_await)
//
// WaitTweenStart resumes the routine when the tween starts (its delay has
// passed; after its own OnStart), WaitTweenEnd when it ends (after its own
// OnComplete). Both resume inside the tween runner's pass, at the same
// moment the tween's callbacks run, so a routine that awaits a fade sees
// the frame its callbacks would have seen. Each answers whether it happened:
// false when the tween ended before starting, was killed, or lost its
// target. A handle that is empty or already past that moment answers at
// once (true only for a start that has happened). Main thread only.

#include <coroutine>

#include "engine/routines/Routine.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

// The waits hold nothing that needs destroying (a plain pointer to the tween
// while it is live, and the answer): the compiler may destroy an awaiter
// of a co_await more than once.
class WaitTweenStart {
 public:
  explicit WaitTweenStart(const TweenHandle& tween) : tween_(tween.Get()) {}
  bool await_ready();
  void await_suspend(std::coroutine_handle<Routine::promise_type> h);
  bool await_resume() const noexcept { return happened_; }

 private:
  Tween* tween_;
  bool happened_ = false;
};

class WaitTweenEnd {
 public:
  explicit WaitTweenEnd(const TweenHandle& tween) : tween_(tween.Get()) {}
  bool await_ready() const { return tween_ == nullptr; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h);
  bool await_resume() const noexcept { return happened_; }

 private:
  Tween* tween_;
  bool happened_ = false;
};

}  // namespace engine
