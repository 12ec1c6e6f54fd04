#pragma once
// One day of the daily-reward calendar, a content record: the catalogue item
// it grants (its id; empty: none) or, without one, the coins it pays.
//
// ParseDailyCalendar reads the calendar file: {"days": [{"coinReward": 500}
// or {"rewardedItem": "id"}, ...]}, exactly seven days, day 1 first. A day
// with neither an item nor coins above 0 is a fault, as is a day with both;
// every fault is an error line "file: entry: problem" and the day is left
// empty (it grants nothing).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Models {

class DailyRewardItemData {
 public:
  std::string rewardedItem;
  std::int32_t coinReward = 0;
};

struct DailyCalendar {
  std::vector<DailyRewardItemData> days;  // day 1 first
  std::vector<std::string> errors;
};

inline constexpr std::int32_t kCalendarDays = 7;

DailyCalendar ParseDailyCalendar(std::string_view text, std::string_view fileName);

}  // namespace Models
