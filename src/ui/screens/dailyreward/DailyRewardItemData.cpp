/*
 * Turns the calendar's JSON text into day records, collecting faults as text instead of throwing.
 * A document without a "days" array gives an empty list; otherwise the result has exactly
 * kCalendarDays entries, with each faulty or absent day left empty in its place.
 */
#include "ui/screens/dailyreward/DailyRewardItemData.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace Models {

DailyCalendar ParseDailyCalendar(std::string_view text, std::string_view fileName) {
  DailyCalendar calendar;
  auto error = [&](const std::string& entry, const std::string& problem) {
    calendar.errors.push_back(fmt::format("{}: {}: {}", fileName, entry, problem));
  };
  // The last two arguments turn exceptions off and allow comments in the file; a syntax error
  // gives a discarded value, tested next.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false, true);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("days") || !doc["days"].is_array()) {
    error("file", "is not an object with a \"days\" array");
    return calendar;
  }
  const nlohmann::json& days = doc["days"];
  // A wrong count is reported but not fatal: extra days are ignored and absent ones are filled in
  // by the resize below.
  if (days.size() != static_cast<std::size_t>(kCalendarDays)) {
    error("days", fmt::format("has {} days, not {}", days.size(), kCalendarDays));
  }
  for (std::size_t i = 0; i < days.size() && i < static_cast<std::size_t>(kCalendarDays); ++i) {
    const nlohmann::json& entry = days[i];
    const std::string where = fmt::format("day {}", i + 1);
    DailyRewardItemData day;
    if (entry.is_object()) {
      if (auto it = entry.find("rewardedItem"); it != entry.end() && it->is_string()) {
        day.rewardedItem = it->get<std::string>();
      }
      // A zero, negative, fractional or too large amount leaves 0, as if no coins were given.
      if (auto it = entry.find("coinReward"); it != entry.end() && it->is_number_integer() &&
                                              it->get<std::int64_t>() > 0 &&
                                              it->get<std::int64_t>() <= INT32_MAX) {
        day.coinReward = static_cast<std::int32_t>(it->get<std::int64_t>());
      }
    }
    // True when both or neither are set. Coins of 500 alone compare true with false and pass; an
    // item with 500 coins compares false with false and is a fault.
    if (day.rewardedItem.empty() == (day.coinReward == 0)) {
      error(where, "needs either a \"rewardedItem\" or a \"coinReward\" above 0");
      day = {};
    }
    // Pushed even when faulty, so later days keep their numbers.
    calendar.days.push_back(std::move(day));
  }
  calendar.days.resize(static_cast<std::size_t>(kCalendarDays));
  return calendar;
}

}  // namespace Models
