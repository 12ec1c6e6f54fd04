#pragma once
// One touch as game code reads it (Input::GetTouch). Positions in pixels,
// origin at the bottom left of the screen.

#include "engine/math/Vec2.h"

namespace engine {

enum class TouchPhase {
  Began,       // first seen now
  Moved,       // moved since the last look
  Stationary,  // held still since the last look
  Ended,       // lifted; seen this one last time
};

struct Touch {
  int fingerId = -1;  // 0: the mouse, or the first finger down
  Vec2 position;
  Vec2 deltaPosition;  // movement since the last look (see Input.h)
  TouchPhase phase = TouchPhase::Ended;
};

}  // namespace engine
