#pragma once
// The settings of one tween, with their defaults. A tween's settings are
// written through its TweenHandle right after it is made; they are read on
// every update, so a change made later takes effect from the next update
// (except the delay, which matters only until the tween has started).

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

// A loop count that never ends.
inline constexpr int kInfiniteLoops = -1;

struct TweenSettings {
  // Seconds, on the tween's clock, from the start value to the end value
  // (one loop). 0 jumps to the end value at the first update.
  float duration = 0.0f;
  // Seconds, on the tween's clock, before the tween starts: it reads its
  // start value and calls OnStart only when the delay has passed.
  float delay = 0.0f;
  Ease ease = kDefaultEase;
  // How many times the tween runs (1 or 0: once; kInfiniteLoops: for ever,
  // and it never completes on its own).
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  // False: game time (stops at time scale 0, slows with slow motion).
  // True: real time (interface animations that run while the game is paused).
  bool realTime = false;
};

}  // namespace engine
