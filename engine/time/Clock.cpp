/*
 * Converts between microseconds since 1970 and calendar fields, and implements the real and the
 * virtual clock. ToCivil and FromCivil work on whole days plus a remainder within the day, and
 * apply no time zone. SystemClock measures frames with the steady clock, which a change of the
 * system date doesn't disturb, and reads the date from the system clock. VirtualClock reads no
 * system clock: its date moves only through Advance, which each frame also goes through, or when
 * it is set.
 */
#include "engine/time/Clock.h"

#include <ctime>

namespace engine {
namespace {

// Days from 1970-01-01 to y-m-d, and back (Howard Hinnant's civil algorithms).
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  // Division truncates toward zero, so negative years are shifted first to round down: year -1
  // gives (-1 - 399) / 400 = -1, not 0.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Years are counted from March, which puts the leap day last: 1 March gives 0, and 29 February
  // gives 365.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

constexpr std::int64_t kMicrosPerDay = 86'400'000'000;

}  // namespace

CivilTime ToCivil(std::int64_t unixMicros) {
  std::int64_t days = unixMicros / kMicrosPerDay;
  std::int64_t rem = unixMicros % kMicrosPerDay;
  // Moments before 1970 leave a negative remainder. Borrowing a day keeps the time fields
  // non-negative: -1 becomes day -1 with 86,399,999,999 µs, the last microsecond of 1969-12-31.
  if (rem < 0) {
    rem += kMicrosPerDay;
    --days;
  }
  const std::int64_t z = days + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  CivilTime t;
  t.year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
  t.month = static_cast<int>(m);
  t.day = static_cast<int>(d);
  std::int64_t secs = rem / 1'000'000;
  t.microsecond = static_cast<int>(rem % 1'000'000);
  t.hour = static_cast<int>(secs / 3600);
  t.minute = static_cast<int>(secs / 60 % 60);
  t.second = static_cast<int>(secs % 60);
  // days % 7 lies in -6..6, and adding 11 makes it positive: day 0 gives 11 % 7 = 4, day -1 gives
  // 10 % 7 = 3, a Wednesday.
  t.dayOfWeek = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
  return t;
}

std::int64_t FromCivil(const CivilTime& t) {
  std::int64_t days = DaysFromCivil(t.year, static_cast<unsigned>(t.month),
                                    static_cast<unsigned>(t.day));
  // The 64-bit hour widens the whole sum, which would overflow an int after about 35 minutes'
  // worth of microseconds.
  return days * kMicrosPerDay +
         ((std::int64_t{t.hour} * 60 + t.minute) * 60 + t.second) * 1'000'000 + t.microsecond;
}

SystemClock::SystemClock() : last_(std::chrono::steady_clock::now()) {}

double SystemClock::TakeFrameDelta() {
  auto now = std::chrono::steady_clock::now();
  double delta = first_ ? 0.0 : std::chrono::duration<double>(now - last_).count();
  first_ = false;
  last_ = now;
  return delta;
}

WallTime SystemClock::Now() const {
  auto now = std::chrono::system_clock::now();
  std::int64_t micros =
      std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count();
  std::time_t secs = static_cast<std::time_t>(micros / 1'000'000);
  std::tm local{};
  localtime_r(&secs, &local);
  // tm_gmtoff is in seconds east of UTC and includes daylight saving at that moment, so the offset
  // can differ between two calls.
  return WallTime{micros, static_cast<std::int32_t>(local.tm_gmtoff / 60)};
}

VirtualClock::VirtualClock() {
  now_.unixMicros = FromCivil(CivilTime{2026, 1, 1, 12, 0, 0, 0, 0});
}

double VirtualClock::TakeFrameDelta() {
  // The date moves before the frame runs, so Now() already includes this frame's time, from the
  // first call on.
  Advance(frameTime_);
  return frameTime_;
}

void VirtualClock::Advance(double seconds) {
  // The cast drops the fraction of a microsecond: 1/120 s adds 8333.
  now_.unixMicros += static_cast<std::int64_t>(seconds * 1e6);
}

}  // namespace engine
