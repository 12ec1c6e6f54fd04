#pragma once
// Runs every started routine of a world. The frame loop calls
// ResumePhysicsWaiters in each physics step and ResumeFrameWaiters once a
// frame; the waits (Routine.h) register here.
//
// Routines are owned here (their coroutine frames), keyed by RoutineHandle,
// and each names the component that started it. Stopping a routine destroys
// its frame at once, or, when the routine is running at that moment (it
// stopped itself or destroyed its owner), as soon as it next suspends.
// Stopping a routine also stops the child routine it is waiting for. A
// routine that waits on another one that is stopped goes on in the next
// routine pass as if the other had ended.
//
// A parked routine waits for someone else to wake it (Park, Wake): the waits
// that other services end, such as a tween's start or end, resume their
// routine at the moment it happens, from inside that service's own pass.

#include "engine/core/Handle.h"
#include "engine/core/SlotPool.h"
#include "engine/routines/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <vector>

namespace engine {

class Time;

class Scheduler {
 public:
  explicit Scheduler(const Time& time);
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Takes the routine, runs it up to its first wait and returns its handle
  // (empty when it ended before waiting). `owner` is the starting component.
  RoutineHandle Start(Routine routine, Handle owner);
  void Stop(RoutineHandle routine);
  bool IsRunning(RoutineHandle routine) const;
  std::size_t RunningCount() const { return slots_.LiveCount(); }

  // Frame loop calls.
  void ResumePhysicsWaiters();
  void ResumeFrameWaiters();

  // Registration, used by the waits.
  void WaitGameSeconds(RoutineHandle r, float seconds);
  void WaitRealSeconds(RoutineHandle r, float seconds);
  void WaitNextFrame(RoutineHandle r);
  void WaitNextPhysicsStep(RoutineHandle r);
  void WaitUntil(RoutineHandle r, std::function<bool()> predicate);
  // Parks `r` until Wake(r). Wake resumes it at once, inside the caller;
  // it does nothing for a routine that is not parked (stopped, or woken).
  void Park(RoutineHandle r);
  void Wake(RoutineHandle r);
  // What a waker keeps instead of the scheduler itself: empty once the
  // scheduler is gone.
  std::weak_ptr<Scheduler*> Token() const { return self_; }
  // Returns false when `target` has already ended (the waiter goes on at once).
  bool WaitFor(RoutineHandle waiter, RoutineHandle target);
  // Starts `child` for the routine `parent`; false when it ended at once.
  bool StartChild(Routine::Handle child, RoutineHandle parent);

 private:
  struct Slot {
    Routine::Handle coroutine{};
    Handle owner{};
    bool running = false;
    bool stopRequested = false;
    bool parked = false;
    std::uint64_t frame = 0;  // first frame in which a NextFrame wait may resume
    std::function<bool()> predicate;
    RoutineHandle child{};               // the routine it started and waits for
    std::vector<RoutineHandle> waiters;  // routines waiting for this one to end
  };
  struct Timer {
    double due;
    std::uint64_t sequence;
    RoutineHandle routine;
    bool operator>(const Timer& o) const {
      return due != o.due ? due > o.due : sequence > o.sequence;
    }
  };
  using TimerQueue = std::priority_queue<Timer, std::vector<Timer>, std::greater<>>;

  Slot* Find(RoutineHandle r);
  const Slot* Find(RoutineHandle r) const;
  RoutineHandle Allocate(Routine::Handle coroutine, Handle owner);
  void Resume(RoutineHandle r);
  // Ends a routine: destroys its frame and releases its waiters, at once
  // (resumeWaitersNow) or in the next routine pass.
  void Finish(RoutineHandle r, bool resumeWaitersNow);
  void ResumeDueTimers(TimerQueue& queue, double now);

  const Time& time_;
  SlotPool<Slot> slots_;
  std::uint64_t sequence_ = 0;
  TimerQueue gameTimers_;
  TimerQueue realTimers_;
  std::vector<RoutineHandle> nextFrame_;
  std::vector<RoutineHandle> nextPhysics_;
  std::vector<RoutineHandle> waitUntil_;
  std::vector<RoutineHandle> ready_;
  std::shared_ptr<Scheduler*> self_ = std::make_shared<Scheduler*>(this);
};

}  // namespace engine
