#pragma once
// A countdown on the wall clock (so time spent with the app in the
// background counts) that can be frozen and resumed.
//
// Constructed with a length: it starts now. RemainingSeconds is the time
// left (negative once past; Finished then). SetBlockState(true) freezes it:
// the first blocker takes the elapsed time off what remains; SetBlockState
// (false) from the last blocker starts it again from the frozen amount.
// Blockers count up and down and never below zero, so an unmatched release
// does nothing.
//
// The clock: the one given, else the current world's (which must outlive
// the countdown). Times are UTC microseconds of engine::WallTime.

#include <cstdint>

namespace engine {
class Clock;
}  // namespace engine

namespace Utilities {

class Countdown {
 public:
  explicit Countdown(double durationSeconds, const engine::Clock* clock = nullptr);

  double RemainingSeconds() const;
  bool Finished() const { return RemainingSeconds() < 0; }
  void SetBlockState(bool state);
  std::int32_t BlockerCount() const { return blockerCount_; }

 private:
  std::int64_t NowMicros() const;

  const engine::Clock* clock_;
  std::int64_t start_ = 0;      // UTC microseconds
  std::int64_t remaining_ = 0;  // microseconds
  std::int32_t blockerCount_ = 0;
};

}  // namespace Utilities
