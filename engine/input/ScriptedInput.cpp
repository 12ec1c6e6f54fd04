/*
 * Holds input events until their real time comes, then pushes them into the Input service's queue.
 * The gesture calls build on After, which counts from the time the last BeginFrame read, so calls
 * made between two frames share one starting point. While the world has no Input service, events
 * stay pending, and they go out in time order once it has one.
 */
#include "engine/input/ScriptedInput.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

void ScriptedInput::At(double realTime, const InputEvent& event) {
  pending_.push_back({realTime, nextOrder_++, event});
}

void ScriptedInput::After(double delaySeconds, const InputEvent& event) {
  At(now_ + std::max(0.0, delaySeconds), event);
}

void ScriptedInput::Tap(Vec2 position, double holdSeconds, int touchId) {
  After(0, InputEvent::TouchDown(position, touchId));
  After(holdSeconds, InputEvent::TouchUp(position, touchId));
}

void ScriptedInput::Drag(Vec2 from, Vec2 to, double seconds, int moves, int touchId) {
  moves = std::max(1, moves);
  After(0, InputEvent::TouchDown(from, touchId));
  for (int i = 1; i <= moves; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(moves);
    // With 4 moves over 2 seconds these fall at 0.5, 1, 1.5 and 2. The last is due together with
    // the up and goes first by its lower order number.
    After(seconds * t, InputEvent::TouchMove(from + (to - from) * t, touchId));
  }
  After(seconds, InputEvent::TouchUp(to, touchId));
}

void ScriptedInput::PressKey(Key key, double holdSeconds) {
  After(0, InputEvent::KeyDown(key));
  After(holdSeconds, InputEvent::KeyUp(key));
}

void ScriptedInput::BeginFrame(World& world) {
  now_ = world.GetTime().RealTime();
  if (pending_.empty()) return;
  Input* input = world.GetService<Input>();
  if (input == nullptr) {
    if (!warnedNoInput_) {
      warnedNoInput_ = true;
      Log::Warning("[ScriptedInput]: no input service in the world; the script waits");
    }
    return;
  }
  // Tiny tolerance: a time computed as a sum of frame times may fall a
  // rounding error short of the same time written as a constant.
  constexpr double kSlack = 1e-9;
  std::vector<Scheduled> due;
  std::erase_if(pending_, [&](const Scheduled& s) {
    if (s.due > now_ + kSlack) return false;
    due.push_back(s);
    return true;
  });
  // Equal times fall back on the scheduling order, so a tap with no hold still sends its down
  // before its up.
  std::stable_sort(due.begin(), due.end(), [](const Scheduled& a, const Scheduled& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (const Scheduled& s : due) input->Push(s.event);
}

}  // namespace engine
