#pragma once
// How a looping tween goes round again.

namespace engine {

enum class LoopType {
  // Every loop runs from the start value to the end value again.
  Restart,
  // Loops alternate direction: start to end, then end back to start, and so
  // on; the backward loops retrace the same eased curve.
  Yoyo,
};

}  // namespace engine
