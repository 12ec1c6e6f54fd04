#pragma once
// One running tween: its settings, callbacks and progress, and the stepping
// rules every kind of tween shares. The kinds (a value through a getter and
// setter, a transform channel, a shake) derive from it and say only how the
// start value is read and how a point of the curve is written.
//
// Owned by the TweenRunner, which advances it once a frame on its clock;
// everyone else reaches it through a TweenHandle. Main thread only.
//
// Progress of one tween:
//   waiting  the delay runs; nothing is read or written yet
//   started  when the delay has passed: the start value is read, OnStart runs
//   running  every update writes the value at the eased progress, then
//            OnUpdate runs
//   complete after the last loop: the exact end value is written, OnUpdate
//            runs, then OnComplete. A tween on infinite loops only completes
//            when killed with completion.
//   killed   by Kill(false), by its target's destruction, or by an error in
//            its getter or setter: nothing more is written and no callback
//            runs.
// A tween with a target ends quietly (killed, never completed) once the
// target is destroyed: its getter and setter are not called again, so they
// may refer to the target directly.
//
// Callbacks may kill or create tweens, this one included; an exception out
// of a callback is logged and the tween goes on, one out of a getter or
// setter is logged and kills the tween.

#include "engine/core/Callback.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenSettings.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Tween {
 public:
  enum class State { Waiting, Running, Completed, Killed };

  Tween() = default;
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  TweenSettings& Settings() { return settings_; }
  const TweenSettings& Settings() const { return settings_; }
  // Sets the duration, delay and loop count, refusing (with a warning)
  // values that make no sense: a negative or non-finite duration or delay
  // counts as 0, a loop count below kInfiniteLoops as 1. The delay can only
  // be changed while the tween waits.
  void SetDuration(float seconds);
  void SetDelay(float seconds);
  void SetLoops(int count, LoopType type);

  // The object the tween animates (a scene object or component), or null.
  void SetTarget(const EngineObject* target);
  bool HasTarget() const { return hasTarget_; }
  Handle Target() const { return target_; }
  // True without a target, or while the target lives.
  bool TargetAlive() const;

  void SetOnStart(Callback<> callback) { Callbacks().onStart = std::move(callback); }
  void SetOnUpdate(Callback<> callback) { Callbacks().onUpdate = std::move(callback); }
  void SetOnComplete(Callback<> callback) { Callbacks().onComplete = std::move(callback); }

  // Watchers, for the waits of routines (WaitTween.h): told once, with
  // whether it happened, when the tween starts (false: it ended unstarted)
  // and when it ends (true: it completed; false: killed or its target gone).
  // They run after the tween's own callbacks of that moment.
  using Watcher = std::function<void(bool happened)>;
  void WatchStart(Watcher watcher);
  void WatchEnd(Watcher watcher);
  // Tells the watchers that are still waiting, once the tween has ended
  // (the runner calls it before it frees the tween).
  void NotifyEnded();
  bool HasStarted() const { return state_ != State::Waiting; }
  bool HasWatchers() const {
    return callbacks_ && !(callbacks_->startWatchers.empty() && callbacks_->endWatchers.empty());
  }

  State GetState() const { return state_; }
  // Waiting or running: not yet completed or killed.
  bool IsLive() const { return state_ == State::Waiting || state_ == State::Running; }

  // Advances by `seconds` of the tween's clock.
  void Advance(double seconds);
  // Ends the tween. With `complete`, it first starts if it had not (OnStart),
  // writes the value of its end (the end of its current loop on infinite
  // loops) and runs OnUpdate and OnComplete; a tween whose target is
  // destroyed ends quietly all the same. Does nothing once it has ended.
  void Kill(bool complete);

 protected:
  // Reads the start value (once, when the delay has passed).
  virtual void Capture() = 0;
  // Writes the value at eased progress `progress` (0 = start, 1 = end; may
  // lie outside [0, 1] for the overshooting eases).
  virtual void Apply(float progress) = 0;
  // What the tween animates, for log lines ("Door (SceneObject) position").
  virtual std::string Describe() const = 0;
  // The target's display name, or "a tween" without one.
  std::string TargetName() const;

 private:
  struct CallbackSet {
    Callback<> onStart;
    Callback<> onUpdate;
    Callback<> onComplete;
    std::vector<Watcher> startWatchers;
    std::vector<Watcher> endWatchers;
  };
  CallbackSet& Callbacks();
  void AdvanceBy(double seconds);
  void KillNow(bool complete);
  bool Start();
  void Step();
  void Finish();
  // Writes through Apply; false (and the tween killed) when the write failed
  // or the target is gone.
  bool Write(float progress);
  // Runs the callback chosen by `which` if the tween has one.
  void Raise(Callback<> CallbackSet::*which, const char* name);
  double LoopIndex() const;

  TweenSettings settings_;
  // Made on the first callback set: most tweens have none, and the runner
  // walks thousands of tweens a frame.
  std::unique_ptr<CallbackSet> callbacks_;
  Handle target_{};
  bool hasTarget_ = false;
  State state_ = State::Waiting;
  double elapsed_ = 0;  // seconds on the tween's clock since it was made
};

}  // namespace engine
