#include "engine/core/Scheduler.h"

#include "engine/core/GuardedCall.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

#include <exception>
#include <memory>
#include <utility>

namespace engine {

// --- The waits ---------------------------------------------------------------

namespace {
Scheduler& SchedulerOf(std::coroutine_handle<Routine::promise_type> h) {
  return *h.promise().scheduler;
}
}  // namespace

void WaitGameSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
  SchedulerOf(h).WaitGameSeconds(h.promise().self, seconds);
}
void WaitRealSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
  SchedulerOf(h).WaitRealSeconds(h.promise().self, seconds);
}
void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
  SchedulerOf(h).WaitNextFrame(h.promise().self);
}
void NextPhysicsStep::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
  SchedulerOf(h).WaitNextPhysicsStep(h.promise().self);
}
bool WaitUntil::await_ready() {
  // Owned here while it runs, so a condition that throws is freed too.
  std::unique_ptr<std::function<bool()>> owned(std::exchange(predicate_, nullptr));
  if (*owned && !(*owned)()) {
    predicate_ = owned.release();
    return false;
  }
  return true;
}
void WaitUntil::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
  std::function<bool()> predicate = std::move(*predicate_);
  delete std::exchange(predicate_, nullptr);
  SchedulerOf(h).WaitUntil(h.promise().self, std::move(predicate));
}
bool WaitRoutine::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
  return SchedulerOf(h).WaitFor(h.promise().self, routine);
}
bool Routine::Awaiter::await_suspend(std::coroutine_handle<promise_type> parent) {
  Handle c = std::exchange(child, {});
  return parent.promise().scheduler->StartChild(c, parent.promise().self);
}

// --- Scheduler ---------------------------------------------------------------

Scheduler::Scheduler(const Time& time) : time_(time) {}

Scheduler::~Scheduler() {
  slots_.ForEachLive([](Slot& slot) {
    if (slot.coroutine) slot.coroutine.destroy();
  });
}

Scheduler::Slot* Scheduler::Find(RoutineHandle r) {
  return slots_.Find(r.index, r.generation);
}

const Scheduler::Slot* Scheduler::Find(RoutineHandle r) const {
  return const_cast<Scheduler*>(this)->Find(r);
}

bool Scheduler::IsRunning(RoutineHandle r) const { return Find(r) != nullptr; }

RoutineHandle Scheduler::Allocate(Routine::Handle coroutine, Handle owner) {
  const SlotPool<Slot>::Id id = slots_.Acquire();
  Slot& s = slots_.At(id.index);  // a fresh slot: every field at its default
  s.coroutine = coroutine;
  s.owner = owner;
  RoutineHandle handle{id.index, id.generation};
  coroutine.promise().scheduler = this;
  coroutine.promise().self = handle;
  return handle;
}

RoutineHandle Scheduler::Start(Routine routine, Handle owner) {
  Routine::Handle coroutine = routine.Release();
  if (!coroutine) return {};
  RoutineHandle handle = Allocate(coroutine, owner);
  Resume(handle);
  return IsRunning(handle) ? handle : RoutineHandle{};
}

bool Scheduler::StartChild(Routine::Handle child, RoutineHandle parent) {
  const Slot* p = Find(parent);
  RoutineHandle handle = Allocate(child, p != nullptr ? p->owner : Handle{});
  // Register the parent as a waiter before the child runs, so a child that
  // ends at once is noticed below and one that waits releases it later.
  Resume(handle);
  if (!IsRunning(handle)) return false;
  Find(handle)->waiters.push_back(parent);
  if (Slot* p2 = Find(parent)) p2->child = handle;
  return true;
}

void Scheduler::Resume(RoutineHandle r) {
  Slot* s = Find(r);
  if (s == nullptr || s->running) return;
  s->running = true;
  s->child = {};
  Routine::Handle coroutine = s->coroutine;
  coroutine.resume();
  // The slot list may have grown while the routine ran: look it up again.
  s = &slots_.At(r.index);
  s->running = false;
  if (coroutine.done() || s->stopRequested) Finish(r, /*resumeWaitersNow=*/!s->stopRequested);
}

void Scheduler::Finish(RoutineHandle r, bool resumeWaitersNow) {
  Slot& s = slots_.At(r.index);
  if (std::exception_ptr error = s.coroutine.promise().error) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      Log::Errorf("[Routine]: ended by an error: {}", e.what());
    } catch (...) {
      Log::Error("[Routine]: ended by an unknown error");
    }
  }
  s.coroutine.destroy();
  std::vector<RoutineHandle> waiters = std::move(s.waiters);
  slots_.Release(r.index);
  for (RoutineHandle w : waiters) {
    if (resumeWaitersNow) {
      Resume(w);
    } else {
      ready_.push_back(w);
    }
  }
}

void Scheduler::Stop(RoutineHandle r) {
  Slot* s = Find(r);
  if (s == nullptr) return;
  if (RoutineHandle child = std::exchange(s->child, {}); IsRunning(child)) {
    Stop(child);
    s = Find(r);
    if (s == nullptr) return;
  }
  if (s->running) {
    s->stopRequested = true;  // ends when it next suspends
    return;
  }
  Finish(r, /*resumeWaitersNow=*/false);
}

void Scheduler::WaitGameSeconds(RoutineHandle r, float seconds) {
  gameTimers_.push({time_.GameTime() + seconds, sequence_++, r});
}
void Scheduler::WaitRealSeconds(RoutineHandle r, float seconds) {
  realTimers_.push({time_.RealTime() + seconds, sequence_++, r});
}
void Scheduler::WaitNextFrame(RoutineHandle r) {
  // A wait made during frame N resumes in frame N + 1; one made between
  // frames resumes in the next frame to run.
  if (Slot* s = Find(r)) s->frame = time_.FrameCount() + (time_.InFrame() ? 1 : 0);
  nextFrame_.push_back(r);
}
void Scheduler::WaitNextPhysicsStep(RoutineHandle r) { nextPhysics_.push_back(r); }
void Scheduler::WaitUntil(RoutineHandle r, std::function<bool()> predicate) {
  if (Slot* s = Find(r)) s->predicate = std::move(predicate);
  waitUntil_.push_back(r);
}
void Scheduler::Park(RoutineHandle r) {
  if (Slot* s = Find(r)) s->parked = true;
}
void Scheduler::Wake(RoutineHandle r) {
  Slot* s = Find(r);
  if (s == nullptr || !s->parked) return;
  s->parked = false;
  Resume(r);
}
bool Scheduler::WaitFor(RoutineHandle waiter, RoutineHandle target) {
  Slot* t = Find(target);
  if (t == nullptr || target == waiter) return false;
  t->waiters.push_back(waiter);
  return true;
}

void Scheduler::ResumePhysicsWaiters() {
  std::vector<RoutineHandle> due;
  due.swap(nextPhysics_);
  for (RoutineHandle r : due) Resume(r);
}

void Scheduler::ResumeDueTimers(TimerQueue& queue, double now) {
  // Take every due timer first: a routine that waits again from inside this
  // pass is not resumed twice in one frame.
  std::vector<RoutineHandle> due;
  while (!queue.empty() && queue.top().due <= now) {
    due.push_back(queue.top().routine);
    queue.pop();
  }
  for (RoutineHandle r : due) Resume(r);
}

void Scheduler::ResumeFrameWaiters() {
  {
    std::vector<RoutineHandle> ready;
    ready.swap(ready_);
    for (RoutineHandle r : ready) Resume(r);
  }
  ResumeDueTimers(gameTimers_, time_.GameTime());
  ResumeDueTimers(realTimers_, time_.RealTime());
  {
    // Routines that asked for the next frame during this frame wait for the
    // next one.
    std::vector<RoutineHandle> waiting;
    waiting.swap(nextFrame_);
    std::vector<RoutineHandle> later;
    for (RoutineHandle r : waiting) {
      const Slot* s = Find(r);
      if (s == nullptr) continue;
      if (s->frame <= time_.FrameCount()) {
        Resume(r);
      } else {
        later.push_back(r);
      }
    }
    nextFrame_.insert(nextFrame_.end(), later.begin(), later.end());
  }
  {
    std::vector<RoutineHandle> waiting;
    waiting.swap(waitUntil_);
    for (RoutineHandle r : waiting) {
      Slot* s = Find(r);
      if (s == nullptr) continue;
      bool met = false;
      const std::function<bool()> predicate = s->predicate;
      if (!GuardedCall("Routine", "wait condition", [&] { met = !predicate || predicate(); })) {
        Stop(r);
        continue;
      }
      s = Find(r);  // the condition may have started or stopped routines
      if (s == nullptr) continue;
      if (met) {
        s->predicate = nullptr;
        Resume(r);
      } else {
        waitUntil_.push_back(r);
      }
    }
  }
}

}  // namespace engine
