#include "engine/tween/WaitTween.h"

#include "engine/core/Scheduler.h"
#include "engine/tween/Tween.h"

namespace engine {

namespace {

// Parks the routine and gives back the watcher that wakes it with the
// answer. The answer goes into the awaiter, which lives in the routine's
// frame: only while that routine still runs (the scheduler's generation
// check), and never once the scheduler is gone.
Tween::Watcher ParkUntilWatched(std::coroutine_handle<Routine::promise_type> h, bool* answer) {
  Scheduler& scheduler = *h.promise().scheduler;
  const RoutineHandle self = h.promise().self;
  scheduler.Park(self);
  return [token = scheduler.Token(), self, answer](bool happened) {
    const std::shared_ptr<Scheduler*> live = token.lock();
    if (!live || !(*live)->IsRunning(self)) return;
    *answer = happened;
    (*live)->Wake(self);
  };
}

}  // namespace

bool WaitTweenStart::await_ready() {
  if (tween_ != nullptr && !tween_->HasStarted()) return false;
  happened_ = tween_ != nullptr;
  return true;
}

void WaitTweenStart::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
  tween_->WatchStart(ParkUntilWatched(h, &happened_));
}

void WaitTweenEnd::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
  tween_->WatchEnd(ParkUntilWatched(h, &happened_));
}

}  // namespace engine
