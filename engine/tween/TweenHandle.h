#pragma once
// A small observing handle to one tween, returned by every TweenRunner
// operation that makes a tween. Copies name the same tween. The settings
// return the handle so they chain:
//
//   Tweens(world).TweenScale(button, 1.0f, 0.2f).SetEase(Ease::OutBack).UseRealTime();
//
// A handle never dangles: once its tween has completed or been killed, or
// its runner is gone, IsActive() is false and every other call does nothing.
// An empty (default) handle behaves the same. Main thread only.

#include "engine/core/Callback.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenSettings.h"

#include <cstdint>
#include <memory>

namespace engine {

class EngineObject;
class Tween;
class TweenRunner;

class TweenHandle {
 public:
  TweenHandle() = default;

  // Waiting for its delay or running: not completed, not killed, and its
  // target (if it has one) not destroyed.
  bool IsActive() const;

  // --- Settings (take effect from the tween's next update) ---------------
  TweenHandle& SetEase(Ease ease);
  // Seconds on the tween's clock before it starts; only before it has.
  TweenHandle& SetDelay(float seconds);
  // `count` runs in all (kInfiniteLoops, -1: for ever), each Restart or Yoyo.
  TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
  // Real time instead of game time: runs at time scale 0 and ignores slow
  // motion (interface animations). Game time is the default.
  TweenHandle& UseRealTime(bool realTime = true);
  // The object the tween belongs to (see TweenRunner::KillByTarget); the
  // tween ends quietly when it is destroyed. The transform tweens and shakes
  // have their object as target already.
  TweenHandle& SetTarget(const EngineObject* target);

  // --- Callbacks (one of each; setting one again replaces it) -------------
  // When the delay has passed, after the start value is read.
  TweenHandle& OnStart(Callback<> callback);
  // After every write of the value, the last one included.
  TweenHandle& OnUpdate(Callback<> callback);
  // Once, after the end value is written. Never for a killed tween, nor for
  // one whose target was destroyed.
  TweenHandle& OnComplete(Callback<> callback);

  // Ends the tween now: without `complete` it stops where it is and no
  // callback runs; with it, it jumps to its end and OnComplete runs.
  void Kill(bool complete = false);

 private:
  friend class TweenRunner;
  friend class WaitTweenStart;
  friend class WaitTweenEnd;
  TweenHandle(std::weak_ptr<TweenRunner*> runner, std::uint32_t index, std::uint32_t generation)
      : runner_(std::move(runner)), index_(index), generation_(generation) {}
  // The live tween, or null.
  Tween* Get() const;

  std::weak_ptr<TweenRunner*> runner_;
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace engine
