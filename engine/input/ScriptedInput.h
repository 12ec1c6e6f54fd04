#pragma once
// Scripted input for tests and the autoplay bot: events scheduled on the
// world's real time and pushed into the world's Input service at the start
// of the frame they fall due in, exactly as the window pushes real events.
//
// Times are real seconds since the world started (Time::RealTime, read
// after the frame's clocks advance), so a script plays the same at any frame
// rate and is not slowed by slow motion or the pause. Events due in the same
// frame are pushed in time order (ties in the order scheduled). The relative forms
// (After, Tap, Drag, PressKey) count from the real time of the last frame
// this service began (0 before the first), i.e. "from the next frame on".
// Main thread only.

#include "engine/core/WorldService.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"

#include <cstdint>
#include <vector>

namespace engine {

class ScriptedInput final : public WorldService {
 public:
  int Order() const override { return Input::kOrder - 1; }  // just before the Input service

  void At(double realTime, const InputEvent& event);
  void After(double delaySeconds, const InputEvent& event);

  // A touch down at `position` now and up `holdSeconds` later (0: both in
  // the same frame, the shortest tap there is).
  void Tap(Vec2 position, double holdSeconds = 0, int touchId = 0);
  // A touch down at `from`, moving in `moves` equal steps to `to` over
  // `seconds`, lifted there.
  void Drag(Vec2 from, Vec2 to, double seconds, int moves, int touchId = 0);
  void PressKey(Key key, double holdSeconds = 0);

  std::size_t PendingCount() const { return pending_.size(); }
  void Clear() { pending_.clear(); }

  void BeginFrame(World& world) override;

 private:
  struct Scheduled {
    double due;
    std::uint64_t order;
    InputEvent event;
  };
  std::vector<Scheduled> pending_;
  std::uint64_t nextOrder_ = 0;
  double now_ = 0;  // real time of the last frame begun
  bool warnedNoInput_ = false;
};

}  // namespace engine
