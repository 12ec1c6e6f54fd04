#pragma once
// A calendar date-time as the player data stores it: the signed 64-bit
// date-time code whose decimal text the "FirstPlayDate" and "LastPlayDate"
// keys hold.
//
// The code's low 62 bits count 100-nanosecond ticks since 0001-01-01 00:00;
// its top two bits give the kind: 00 unspecified, 01 UTC, 10 local (11 is not
// a kind; such a code is refused). A local date-time is stored as the ticks of
// its UTC equivalent, so its code has the top bit set and its text is
// negative; reading converts the ticks back to local time with the time zone
// offset the caller passes (the wall clock's offset now: engine::WallTime).
//
// A DateTimeCode always holds ticks within 0001-01-01 00:00 to 9999-12-31
// 23:59:59.9999999 of its own kind (for a local one: local time). The
// factories check that and answer nullopt for anything outside.
//
// Namespace Models: the game's small value records.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/Clock.h"

namespace Models {

class DateTimeCode {
 public:
  enum class Kind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

  static constexpr std::int64_t kTicksPerMicrosecond = 10;
  static constexpr std::int64_t kTicksPerMinute = 600'000'000;
  static constexpr std::int64_t kTicksPerDay = 864'000'000'000;
  // 9999-12-31 23:59:59.9999999.
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
  // 1970-01-01 00:00.
  static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  // 0001-01-01 00:00, unspecified kind.
  DateTimeCode() = default;

  // The local date-time of the wall-clock moment `now` (what the daily
  // reward records as "today").
  static DateTimeCode LocalNow(const engine::WallTime& now);
  // `ticks` of the given kind, or nullopt outside the tick range.
  static std::optional<DateTimeCode> FromTicks(std::int64_t ticks, Kind kind);
  // A calendar date-time of the given kind (dayOfWeek is ignored), or
  // nullopt outside the tick range.
  static std::optional<DateTimeCode> FromCivil(const engine::CivilTime& civil, Kind kind);

  // Decodes a 64-bit code. A local code's UTC ticks are turned into local
  // time by adding `utcOffsetMinutes`. Nullopt for the kind bits 11 and for
  // ticks outside the range (checked after the conversion to local time).
  static std::optional<DateTimeCode> FromBinary(std::int64_t code, std::int32_t utcOffsetMinutes);
  // The 64-bit code; a local date-time is turned into UTC by subtracting
  // `utcOffsetMinutes` (ignored for the other kinds).
  std::int64_t ToBinary(std::int32_t utcOffsetMinutes) const;

  // Parses the decimal text of a code (an optional '-' and digits only, no
  // spaces) and decodes it with FromBinary. Nullopt for anything else.
  static std::optional<DateTimeCode> Parse(std::string_view text, std::int32_t utcOffsetMinutes);
  // The decimal text of ToBinary.
  std::string ToText(std::int32_t utcOffsetMinutes) const;

  Kind GetKind() const { return kind_; }
  // Ticks of the date-time in its own kind (local time for a local one).
  std::int64_t Ticks() const { return ticks_; }
  // The calendar breakdown of Ticks(), to the microsecond.
  engine::CivilTime ToCivil() const;

  friend bool operator==(const DateTimeCode&, const DateTimeCode&) = default;

 private:
  DateTimeCode(std::int64_t ticks, Kind kind) : ticks_(ticks), kind_(kind) {}

  std::int64_t ticks_ = 0;
  Kind kind_ = Kind::Unspecified;
};

}  // namespace Models
