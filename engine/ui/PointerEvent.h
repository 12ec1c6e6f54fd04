#pragma once
// One pointer (a finger, or the mouse) as the event system reports it to a
// PointerHandler. Positions are screen pixels, origin at the bottom left.

#include "engine/math/Vec2.h"

namespace engine::ui {

struct PointerEvent {
  int pointerId = 0;
  Vec2 position{};        // where the pointer is now
  Vec2 pressPosition{};   // where it went down
  Vec2 delta{};           // moved since this pointer's previous event
  double realTime = 0.0;  // the world's real time (seconds) when delivered
};

}  // namespace engine::ui
