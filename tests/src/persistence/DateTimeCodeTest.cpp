#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "persistence/DateTimeCode.h"

namespace Models {
namespace {

using Kind = DateTimeCode::Kind;

// 2026-01-01 12:00:00 as ticks since 0001-01-01 (worked out by hand:
// 1767268800 s after 1970-01-01, whose ticks are 621355968000000000).
constexpr std::int64_t kNoonTicks = 639'028'656'000'000'000;
constexpr std::int64_t kHourTicks = 36'000'000'000;

struct GoodText {
  const char* text;
  std::int32_t utcOffsetMinutes;
  Kind kind;
  std::int64_t ticks;
};

TEST(DateTimeCode, ParsesTheThreeKinds) {
  const GoodText cases[] = {
      // Unspecified and UTC codes carry their ticks as they are.
      {"639028656000000000", 0, Kind::Unspecified, kNoonTicks},
      {"5250714674427387904", 0, Kind::Utc, kNoonTicks},  // bit 62 set
      {"0", 0, Kind::Unspecified, 0},
      {"3155378975999999999", 0, Kind::Unspecified, DateTimeCode::kMaxTicks},
      // Local: top bit set, the ticks are UTC; reading adds the zone offset.
      {"-8584343380854775808", 120, Kind::Local, kNoonTicks + 2 * kHourTicks},
      {"-8584343380854775808", -300, Kind::Local, kNoonTicks - 5 * kHourTicks},
      // 0001-01-01 01:00 local at UTC+2: its UTC ticks were below zero and
      // stored wrapped below the top of the 62 tick bits.
      {"-4611686054427387904", 120, Kind::Local, kHourTicks},
  };
  for (const GoodText& c : cases) {
    SCOPED_TRACE(c.text);
    std::optional<DateTimeCode> code = DateTimeCode::Parse(c.text, c.utcOffsetMinutes);
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(code->GetKind(), c.kind);
    EXPECT_EQ(code->Ticks(), c.ticks);
    // Written back with the same offset it gives the same text.
    EXPECT_EQ(code->ToText(c.utcOffsetMinutes), c.text);
  }
}

TEST(DateTimeCode, RefusesTextsThatAreNotCodes) {
  struct BadText {
    const char* text;
    std::int32_t utcOffsetMinutes;
  };
  const BadText cases[] = {
      {"", 0},
      {"abc", 0},
      {"12a", 0},
      {" 12", 0},
      {"12 ", 0},
      {"+12", 0},
      {"1.5", 0},
      {"-", 0},
      {"99999999999999999999", 0},   // beyond 64 bits
      {"3155378976000000000", 0},    // one tick after 9999-12-31
      {"7767064994427387904", 0},    // UTC, one tick too many
      {"-1", 0},                     // kind bits 11
      {"-4611686018427387904", 0},   // kind bits 11, ticks 0
      {"-4611686054427387904", 0},   // 0001-01-01 01:00 at UTC+2 is before 0001 in UTC
      {"-6067993060854775809", 60},  // the last UTC tick of 9999 is in 10000 at UTC+1
  };
  for (const BadText& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_FALSE(DateTimeCode::Parse(c.text, c.utcOffsetMinutes).has_value());
  }
}

TEST(DateTimeCode, LocalNowIsTheLocalCalendarTimeAndStoresItsUtcTicks) {
  // 2026-01-01 12:00 UTC seen at UTC+05:30.
  engine::WallTime now{engine::FromCivil(engine::CivilTime{2026, 1, 1, 12, 0, 0, 0, 0}), 330};
  DateTimeCode local = DateTimeCode::LocalNow(now);
  EXPECT_EQ(local.GetKind(), Kind::Local);
  engine::CivilTime civil = local.ToCivil();
  EXPECT_EQ(civil.year, 2026);
  EXPECT_EQ(civil.hour, 17);
  EXPECT_EQ(civil.minute, 30);
  // The code keeps the UTC ticks with the top bit set.
  EXPECT_EQ(local.ToBinary(330), static_cast<std::int64_t>(static_cast<std::uint64_t>(kNoonTicks) |
                                                           (std::uint64_t{1} << 63)));
  EXPECT_LT(local.ToBinary(330), 0);
}

TEST(DateTimeCode, FromCivilChecksTheCalendar) {
  EXPECT_TRUE(DateTimeCode::FromCivil({2024, 2, 29, 0, 0, 0, 0, 0}, Kind::Local).has_value());
  EXPECT_FALSE(DateTimeCode::FromCivil({2025, 2, 29, 0, 0, 0, 0, 0}, Kind::Local).has_value());
  EXPECT_FALSE(DateTimeCode::FromCivil({0, 12, 31, 0, 0, 0, 0, 0}, Kind::Utc).has_value());
  EXPECT_FALSE(DateTimeCode::FromCivil({10000, 1, 1, 0, 0, 0, 0, 0}, Kind::Utc).has_value());
  EXPECT_FALSE(DateTimeCode::FromCivil({2026, 1, 1, 24, 0, 0, 0, 0}, Kind::Utc).has_value());
  auto first = DateTimeCode::FromCivil({1, 1, 1, 0, 0, 0, 0, 0}, Kind::Unspecified);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->Ticks(), 0);
  auto noon = DateTimeCode::FromCivil({2026, 1, 1, 12, 0, 0, 0, 0}, Kind::Utc);
  ASSERT_TRUE(noon.has_value());
  EXPECT_EQ(noon->Ticks(), kNoonTicks);
  EXPECT_EQ(noon->ToCivil().dayOfWeek, 4);  // a Thursday
}

}  // namespace
}  // namespace Models
