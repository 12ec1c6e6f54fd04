/*
 * Measures time left as start plus remaining minus now, all in whole microseconds. While blocked,
 * the remaining amount alone is the answer and the clock is not read. For example, 10 s blocked at
 * 4 s keeps 6 s; released at 20 s, it shows 3 s at 23 s.
 */
#include "ui/framework/Countdown.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/World.h"
#include "engine/time/Clock.h"

namespace Utilities {

Countdown::Countdown(double durationSeconds, const engine::Clock* clock) : clock_(clock) {
  if (clock_ == nullptr) {
    if (engine::World* world = engine::World::Current()) clock_ = &world->GetClock();
  }
  start_ = NowMicros();
  const double micros = std::isfinite(durationSeconds) ? durationSeconds * 1e6 : 0.0;
  // The bound lies below the 64-bit limit of about 9.22e18, which keeps the cast defined and
  // leaves room to add a present-day start time.
  remaining_ = static_cast<std::int64_t>(std::clamp(micros, -9.0e18, 9.0e18));
}

std::int64_t Countdown::NowMicros() const {
  return clock_ != nullptr ? clock_->Now().unixMicros : 0;
}

double Countdown::RemainingSeconds() const {
  if (blockerCount_ > 0) return static_cast<double>(remaining_) / 1e6;
  return static_cast<double>(start_ + remaining_ - NowMicros()) / 1e6;
}

void Countdown::SetBlockState(bool state) {
  std::int64_t count = blockerCount_;
  if (state) {
    if (count == 0) remaining_ -= NowMicros() - start_;
    ++count;
  } else {
    if (count == 1) start_ = NowMicros();
    --count;
  }
  blockerCount_ = static_cast<std::int32_t>(
      std::clamp<std::int64_t>(count, 0, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace Utilities
