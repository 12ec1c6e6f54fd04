#pragma once
// The daily reward's model: which day of the seven-day calendar today is,
// and taking today's reward.
//
// Days are days of the local calendar of the wall clock (the world's clock:
// engine::Clock::Now, its time zone included). The calendar's dates live in
// the player data ("IsFirstDay", "FirstPlayDate", "LastPlayDate",
// "IsTodayRewardTaken").
//
// Compute(now), run once when the model is made (a launch of the game):
//   - the first launch, a stored date that does not parse, or a clock that
//     went back before a stored date starts the calendar: day 1 is today,
//     not taken;
//   - from the eighth calendar day after day 1 the calendar has ended: the
//     reward counts as taken, playedDay is 0, there is no cell today;
//   - two or more days after the last play day (a day was missed): "Daily
//     reward reset" is logged and the calendar starts again at day 1;
//   - the next day: today's reward can be taken; the last play day is today;
//   - playedDay = days since day 1 + 1; a day past 7 has no cell.
// CanOpen: there is a cell for today (day 1 ... 7), so the map never opens
// an empty calendar.
//
// TakeReward: nothing when there is no cell today or it was taken. The
// item's grant (ShopManager::UnlockItem, none when the player owns one
// already) or the coins, and the day marked taken, happen together: when a
// write of the store fails, what was written is put back and the day stays
// not taken (false). On success the top bar shows the coins.
//
// Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/time/Clock.h"
#include "ui/screens/dailyreward/DailyRewardItemData.h"

namespace Models {

class DailyRewardModel {
 public:
  engine::Callback<> CloseAction;
  bool isFirstPlay = true;

  void SetCalendar(std::vector<DailyRewardItemData> days) { days_ = std::move(days); }
  const std::vector<DailyRewardItemData>& Days() const { return days_; }

  void Compute(const engine::WallTime& now);
  std::int32_t playedDay() const { return _playedDay; }
  // Today's cell, or null (no calendar day today).
  const DailyRewardItemData* GetTodaysReward() const;
  bool CanOpen() const { return GetTodaysReward() != nullptr; }
  bool TakenToday() const;
  bool TakeReward();

  // Opens / closes the popup (closing runs CloseAction).
  void Open();
  void Close();

 private:
  void StartCalendar(const engine::WallTime& now);

  std::vector<DailyRewardItemData> days_;
  std::int32_t _playedDay = 0;
};

}  // namespace Models
