/*
 * Converts a date and time between ticks, calendar fields and a 64-bit code that can be stored as
 * decimal text. The code keeps the ticks in the low 62 bits and the kind in the top two. Local
 * times are written as UTC ticks and turned back with the offset given on reading, so the same
 * offset must be passed both ways to get the same clock time. FromTicks is the range check behind
 * FromCivil, FromBinary and Parse, while LocalNow clamps instead.
 */
#include "persistence/DateTimeCode.h"

#include <charconv>

namespace Models {
namespace {

constexpr int kKindShift = 62;
constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << kKindShift) - 1;
// The first tick count that no longer fits in the 62 tick bits.
constexpr std::int64_t kTicksCeiling = std::int64_t{1} << kKindShift;

// These are the microseconds from the Unix epoch to both ends of the tick range, at 10 ticks per
// microsecond.
constexpr std::int64_t kMinMicros = -DateTimeCode::kUnixEpochTicks / 10;
constexpr std::int64_t kMaxMicros = (DateTimeCode::kMaxTicks - DateTimeCode::kUnixEpochTicks) / 10;

// Rounds toward minus infinity, where C++ division rounds toward zero: -1 / 10 gives -1 here
// instead of 0, while the exact -20 / 10 stays -2.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

bool IsLeapYear(int year) {
  // So 2024 and 2000 are leap years, and 1900 is not.
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must already be 1 to 12, as it indexes the table directly.
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsValidCivil(const engine::CivilTime& t) {
  // The month is checked before DaysInMonth uses it, since 13 would read past the table.
  if (t.year < 1 || t.year > 9999 || t.month < 1 || t.month > 12) return false;
  if (t.day < 1 || t.day > DaysInMonth(t.year, t.month)) return false;
  return t.hour >= 0 && t.hour < 24 && t.minute >= 0 && t.minute < 60 && t.second >= 0 &&
         t.second < 60 && t.microsecond >= 0 && t.microsecond < 1'000'000;
}

bool InRange(std::int64_t ticks) {
  return ticks >= 0 && ticks <= DateTimeCode::kMaxTicks;
}

}  // namespace

DateTimeCode DateTimeCode::LocalNow(const engine::WallTime& now) {
  std::int64_t micros = now.LocalMicros();
  // A clock far outside the calendar's range is pinned to its ends.
  if (micros < kMinMicros) micros = kMinMicros;
  // Clamping comes before the multiplication below, so the tick count can neither overflow nor
  // leave the valid range.
  if (micros > kMaxMicros) micros = kMaxMicros;
  return DateTimeCode(micros * kTicksPerMicrosecond + kUnixEpochTicks, Kind::Local);
}

std::optional<DateTimeCode> DateTimeCode::FromTicks(std::int64_t ticks, Kind kind) {
  if (!InRange(ticks)) return std::nullopt;
  // An enum variable can hold a number that matches no enumerator, for instance after a cast, so
  // the kind is checked too.
  if (kind != Kind::Unspecified && kind != Kind::Utc && kind != Kind::Local) return std::nullopt;
  return DateTimeCode(ticks, kind);
}

std::optional<DateTimeCode> DateTimeCode::FromCivil(const engine::CivilTime& civil, Kind kind) {
  // Checked first: the calendar conversion has no range of its own.
  if (!IsValidCivil(civil)) return std::nullopt;
  return FromTicks(engine::FromCivil(civil) * kTicksPerMicrosecond + kUnixEpochTicks, kind);
}

std::optional<DateTimeCode> DateTimeCode::FromBinary(std::int64_t code,
                                                     std::int32_t utcOffsetMinutes) {
  // Unsigned, so that the shift below yields 0 to 3. Local codes have the top bit set and are
  // negative as signed numbers.
  const auto bits = static_cast<std::uint64_t>(code);
  auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
  switch (bits >> kKindShift) {
    case 0:
      return FromTicks(ticks, Kind::Unspecified);
    case 1:
      return FromTicks(ticks, Kind::Utc);
    case 2: {
      // A local time within a day after 0001-01-01 can have UTC ticks below
      // zero; those were stored wrapped below the ceiling of the tick bits.
      if (ticks > kTicksCeiling - kTicksPerDay) ticks -= kTicksCeiling;
      // The sum can still fall outside the calendar with a different offset; FromTicks then
      // returns nullopt.
      return FromTicks(ticks + std::int64_t{utcOffsetMinutes} * kTicksPerMinute, Kind::Local);
    }
    default:
      return std::nullopt;
  }
}

std::int64_t DateTimeCode::ToBinary(std::int32_t utcOffsetMinutes) const {
  switch (kind_) {
    case Kind::Unspecified:
      return ticks_;
    case Kind::Utc:
      return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks_) |
                                       (std::uint64_t{1} << kKindShift));
    case Kind::Local:
      break;
  }
  std::int64_t utcTicks = ticks_ - std::int64_t{utcOffsetMinutes} * kTicksPerMinute;
  // At offset +60, 00:30 on 0001-01-01 is 30 minutes below zero in UTC and is stored as the
  // ceiling minus 30 minutes. FromBinary subtracts the ceiling and adds 60 minutes, which gives
  // 00:30 again.
  if (utcTicks < 0) utcTicks += kTicksCeiling;
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(utcTicks) & kTicksMask) |
                                   (std::uint64_t{2} << kKindShift));
}

std::optional<DateTimeCode> DateTimeCode::Parse(std::string_view text,
                                                std::int32_t utcOffsetMinutes) {
  if (text.empty() || text.front() == '+') return std::nullopt;
  std::int64_t code = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, code);
  // Refuses numbers too large for 64 bits and trailing text such as "12x". A leading minus is
  // accepted, as Local codes need it.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return FromBinary(code, utcOffsetMinutes);
}

std::string DateTimeCode::ToText(std::int32_t utcOffsetMinutes) const {
  return std::to_string(ToBinary(utcOffsetMinutes));
}

engine::CivilTime DateTimeCode::ToCivil() const {
  // Times before 1970 give a negative difference, so flooring matters: one tick before the epoch
  // becomes microsecond -1, the last one of 1969, not the first of 1970.
  return engine::ToCivil(FloorDiv(ticks_ - kUnixEpochTicks, kTicksPerMicrosecond));
}

}  // namespace Models
