#pragma once
// The one clock interface that every time in the game comes from.
//
// A Clock answers two questions: how much real time passed since the last
// frame (TakeFrameDelta, called once a frame by the frame loop) and what the
// wall-clock date and time are (Now). SystemClock reads the operating
// system's clocks; VirtualClock, for tests and headless runs, advances by a
// fixed frame time (1/120 s unless set) as fast as the CPU allows and has a
// settable date and time zone, so two runs with the same seed and inputs give
// the same result.

#include <chrono>
#include <cstdint>

namespace engine {

// A moment of the wall clock: microseconds since 1970-01-01 00:00 UTC, and
// the local time zone's offset from UTC at that moment.
struct WallTime {
  std::int64_t unixMicros = 0;
  std::int32_t utcOffsetMinutes = 0;

  std::int64_t LocalMicros() const {
    return unixMicros + std::int64_t{utcOffsetMinutes} * 60'000'000;
  }
};

// A calendar breakdown of a moment (proleptic Gregorian calendar).
struct CivilTime {
  int year = 1970, month = 1, day = 1;  // month 1..12, day 1..31
  int hour = 0, minute = 0, second = 0;
  int microsecond = 0;
  int dayOfWeek = 4;  // 0 = Sunday
};

CivilTime ToCivil(std::int64_t unixMicros);
std::int64_t FromCivil(const CivilTime& t);  // ignores dayOfWeek

class Clock {
 public:
  virtual ~Clock() = default;
  // Real seconds since the previous call (the first call returns the frame
  // time for a virtual clock, 0 for the system clock).
  virtual double TakeFrameDelta() = 0;
  virtual WallTime Now() const = 0;
  // Whether frames should be paced to the target frame rate in real time.
  virtual bool IsRealTime() const = 0;
};

class SystemClock final : public Clock {
 public:
  SystemClock();
  double TakeFrameDelta() override;
  WallTime Now() const override;
  bool IsRealTime() const override { return true; }

 private:
  std::chrono::steady_clock::time_point last_;
  bool first_ = true;
};

class VirtualClock final : public Clock {
 public:
  // Starts at 2026-01-01 12:00 UTC with offset 0 unless set.
  VirtualClock();
  double TakeFrameDelta() override;
  WallTime Now() const override { return now_; }
  bool IsRealTime() const override { return false; }

  void SetFrameTime(double seconds) { frameTime_ = seconds; }
  double FrameTime() const { return frameTime_; }
  void SetNow(WallTime now) { now_ = now; }
  void SetUtcOffsetMinutes(std::int32_t minutes) { now_.utcOffsetMinutes = minutes; }
  // Moves the wall clock on without a frame (a device left alone for hours).
  void Advance(double seconds);

 private:
  double frameTime_ = 1.0 / 120.0;
  WallTime now_;
};

}  // namespace engine
