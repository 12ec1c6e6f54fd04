/*
 * Works out the current calendar day from dates kept in the player data and pays that day's reward
 * once. Compute sets the played day that GetTodaysReward turns into a record, so SetCalendar and
 * Compute both have to run before CanOpen or TakeReward can succeed. The taken mark lives in the
 * player data, not in the model, and so outlasts a launch.
 */
#include "ui/screens/dailyreward/DailyRewardModel.h"

#include "core/EngineExtensions.h"
#include "core/Utilities.h"
#include "engine/core/SafeInt.h"
#include "persistence/DateTimeCode.h"
#include "persistence/InventoryManager.h"
#include "persistence/PlayerData.h"
#include "ui/framework/UIModule.h"
#include "ui/screens/dailyreward/DailyRewardViewModel.h"
#include "ui/screens/shop/ShopManager.h"
#include "ui/screens/topbar/TopBarModel.h"

namespace Models {

using Managers::PlayerData;

namespace {

constexpr const char* kSource = "DailyRewardModel";

// Whole days, so differences count midnights and not 24-hour spans: 23:50 to 00:10 is one day.
std::int64_t DayOf(const DateTimeCode& date) {
  return date.Ticks() / DateTimeCode::kTicksPerDay;
}

ViewModels::DailyRewardViewModel* Screen() {
  return Veldmark::Core::UIModule::Screen<ViewModels::DailyRewardViewModel>();
}

}  // namespace

// Makes today both the first and the last play day and reopens the reward; the caller sets
// _playedDay to 1.
void DailyRewardModel::StartCalendar(const engine::WallTime& now) {
  const std::string code = DateTimeCode::LocalNow(now).ToText(now.utcOffsetMinutes);
  PlayerData::SetFirstPlayDate(code);
  PlayerData::SetLastPlayDate(code);
  PlayerData::SetIsFirstDay(false);
  PlayerData::SetIsTodayRewardTaken(false);
}

void DailyRewardModel::Compute(const engine::WallTime& now) {
  _playedDay = 0;
  const std::int64_t today = DayOf(DateTimeCode::LocalNow(now));
  std::optional<DateTimeCode> first;
  std::optional<DateTimeCode> last;
  // On the first launch both dates stay empty, which leads to the fresh start below without a
  // warning.
  if (!PlayerData::IsFirstDay()) {
    first = DateTimeCode::Parse(PlayerData::FirstPlayDate(), now.utcOffsetMinutes);
    last = DateTimeCode::Parse(PlayerData::LastPlayDate(), now.utcOffsetMinutes);
    if (!first || !last) {
      Extensions::EngineExtensions::LogWarning(
          kSource, "a stored play date does not parse; the calendar starts again");
    } else if (today < DayOf(*first) || today < DayOf(*last)) {
      Extensions::EngineExtensions::LogWarning(
          kSource, "the clock is before a stored play date; the calendar starts again");
      // One empty date is enough to take the restart branch below.
      first.reset();
    }
  }
  if (!first || !last) {
    StartCalendar(now);
    _playedDay = 1;
    return;
  }
  const std::int64_t sinceFirst = today - DayOf(*first);
  const std::int64_t sinceLast = today - DayOf(*last);
  // Tested before the missed-day rule, so a long absence ends the calendar and does not restart
  // it. _playedDay keeps the 0 set at the top.
  if (sinceFirst >= 8) {
    PlayerData::SetIsTodayRewardTaken(true);
    return;
  }
  // With day 1 on day 100 and the last play on day 102, coming back on day 104 gives 2 and
  // restarts.
  if (sinceLast >= 2) {
    Extensions::EngineExtensions::Log(kSource, "Daily reward reset");
    StartCalendar(now);
    _playedDay = 1;
    return;
  }
  // On the same day the difference is 0 and the taken mark is kept, so another launch does not pay
  // twice.
  if (sinceLast == 1) {
    PlayerData::SetIsTodayRewardTaken(false);
    PlayerData::SetLastPlayDate(DateTimeCode::LocalNow(now).ToText(now.utcOffsetMinutes));
  }
  // Seven days after day 1 this gives 8, which GetTodaysReward answers with null.
  _playedDay = static_cast<std::int32_t>(sinceFirst + 1);
}

// The size is checked too, because the calendar may be empty when its file could not be read. The
// pointer is into days_ and does not outlast a SetCalendar.
const DailyRewardItemData* DailyRewardModel::GetTodaysReward() const {
  if (_playedDay < 1 || _playedDay > kCalendarDays) return nullptr;
  const auto index = static_cast<std::size_t>(_playedDay - 1);
  return index < days_.size() ? &days_[index] : nullptr;
}

bool DailyRewardModel::TakenToday() const {
  return PlayerData::IsTodayRewardTaken();
}

// A day left empty by the parser still has a cell: it is marked taken and true is returned, with
// nothing paid.
bool DailyRewardModel::TakeReward() {
  const DailyRewardItemData* today = GetTodaysReward();
  if (today == nullptr || PlayerData::IsTodayRewardTaken()) return false;
  const std::string& item = today->rewardedItem;
  Managers::InventoryManager* inventory = nullptr;
  if (!item.empty()) {
    Managers::ShopManager* shop = Managers::ShopManager::Instance();
    inventory = Managers::InventoryManager::Instance();
    // Checked before any write, so an unknown item leaves the day open. Past this block
    // `inventory` is not null whenever there is an item.
    if (shop == nullptr || inventory == nullptr || shop->Find(item) == nullptr) {
      Extensions::EngineExtensions::LogError(
          kSource, "the catalogue has no item '" + item + "'; nothing is granted");
      return false;
    }
  }
  // The day's mark and its reward are stored as one step: when either write
  // fails, both are undone and the day stays open.
  const bool granted = !item.empty() && inventory->GetQuantity(item) == 0;
  const std::int32_t coinsBefore = PlayerData::Coin();
  // Stops at the 32-bit limit: 2147483000 plus 1000 gives 2147483647.
  const std::int32_t coinsAfter = engine::SaturatingAdd(coinsBefore, today->coinReward);
  bool coinsAnnounced = false;
  const bool stored = PlayerData::WriteTogether([&] {
    PlayerData::SetIsTodayRewardTaken(true);
    // Reads the mark back, as the setter's call gives no result to test here; a mark that did not
    // hold fails the whole step.
    if (!PlayerData::IsTodayRewardTaken()) return false;
    if (granted) return inventory->AddItem(item, 1);
    if (item.empty() && today->coinReward > 0) {
      coinsAnnounced = true;
      return PlayerData::SetCoin(coinsAfter);
    }
    return true;
  });
  if (!stored) {
    // The store went back; the lists in memory and the coin listeners follow.
    if (inventory != nullptr) inventory->Initialize();
    // The values are passed in reverse, new amount first, to announce the return to the earlier
    // balance.
    if (coinsAnnounced) PlayerData::CoinChanged().Invoke(coinsAfter, coinsBefore);
    return false;
  }
  // Announced only after the writes held, so listeners do not hear of a grant that was undone.
  if (granted) Managers::ShopManager::ItemUnlocked.Invoke(item);
  if (item.empty() && today->coinReward > 0) {
    auto* module = Veldmark::Core::UIModule::FindInstance();
    if (auto* topBar = module != nullptr ? module->GetModel<TopBarModel>() : nullptr) {
      topBar->Money = PlayerData::Coin();
      topBar->ShowMoney = true;
    }
  }
  return true;
}

// Does nothing when there is no daily-reward screen.
void DailyRewardModel::Open() {
  if (auto* screen = Screen()) screen->Open({});
}

void DailyRewardModel::Close() {
  Veldmark::Core::UIModule::CloseScreen<ViewModels::DailyRewardViewModel>(CloseAction);
}

}  // namespace Models
