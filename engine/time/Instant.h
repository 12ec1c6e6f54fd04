#pragma once
// An instant kept by whoever stores a time: seconds since the world started
// on one of the frame's clocks, with the clock in the type. A GameInstant
// (game time: stops while paused, slows in slow motion) and a RealInstant
// (real time) cannot be mixed: the difference of two instants of one clock
// is seconds (double), and an instant plus seconds is an instant of the same
// clock. Read them from Time::GameNow() and Time::RealNow().

#include <compare>

namespace engine {

template <typename Clock>
struct Instant {
  double seconds = 0;  // since the world started, on Clock

  constexpr Instant() = default;
  constexpr explicit Instant(double secondsSinceStart) : seconds(secondsSinceStart) {}

  friend constexpr double operator-(Instant a, Instant b) { return a.seconds - b.seconds; }
  friend constexpr Instant operator+(Instant a, double s) { return Instant{a.seconds + s}; }
  friend constexpr auto operator<=>(Instant, Instant) = default;
};

struct GameClock {};
struct RealClock {};
using GameInstant = Instant<GameClock>;
using RealInstant = Instant<RealClock>;

}  // namespace engine
