// The rank ladder, the league bookkeeping and board, and the daily calendar,
// on a memory store and a wall clock set by hand.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "FailingStore.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/time/Clock.h"
#include "persistence/InventoryManager.h"
#include "persistence/PlayerData.h"
#include "ui/screens/dailyreward/DailyRewardItemData.h"
#include "ui/screens/dailyreward/DailyRewardModel.h"
#include "ui/screens/leaderboard/LeaderBoardModel.h"
#include "ui/screens/leaderboard/LeagueData.h"
#include "ui/screens/rankup/RankManager.h"
#include "ui/screens/shop/ShopManager.h"

namespace {

using Managers::PlayerData;

class ProgressTest : public ::testing::Test {
 protected:
  // The test framework builds a new fixture for each test, so each one starts with an empty store
  // and nothing saved leaks from one test to the next.
  void SetUp() override { PlayerData::Install(store); }
  // Runs before the fixture's members are destroyed, so PlayerData lets go of the store while it
  // still exists.
  void TearDown() override { PlayerData::Uninstall(); }
  TestStores::FailingStore store;
};

// --- Rank ladder ---------------------------------------------------------------

Managers::RankManager::Ladder Ladder(const char* text) {
  return Managers::RankManager::Parse(text, "ranks.json");
}

TEST(RankLadder, LooksUpTheLastRankAtOrBelowALevel) {
  auto ladder = Ladder(R"({"ranks": [
      {"level": 1, "id": "a", "itemName": "One"}, {"level": 10, "id": "b", "itemName": "Ten"},
      {"level": 20, "id": "c", "itemName": "Twenty"}]})");
  ASSERT_TRUE(ladder.errors.empty());
  engine::World world;
  auto* ranks = world.CreateObject("Ranks")->AddComponent<Managers::RankManager>();
  ranks->SetRanks(ladder.ranks);
  // 15 lies between the keys 10 and 20, and the last key not above it is 10, hence "b".
  EXPECT_EQ(ranks->GetRank(15)->id, "b");
  EXPECT_EQ(ranks->GetRank(0)->id, "a");  // below every key: the first
  EXPECT_EQ(ranks->GetRank(25)->id, "c");
  const Models::RankItem* before = nullptr;
  const Models::RankItem* after = nullptr;
  // Progress is reported only for a level that is itself a key: 10 gives the step from "a" to "b",
  // while 11 has no step although it has a rank.
  EXPECT_TRUE(ranks->TryGetRankProgress(10, before, after));
  EXPECT_EQ(before->id, "a");
  EXPECT_EQ(after->id, "b");
  EXPECT_FALSE(ranks->TryGetRankProgress(11, before, after));
  // An empty ladder is allowed here, and GetRank then answers null, so callers have to check the
  // pointer.
  ranks->SetRanks({});
  EXPECT_EQ(ranks->GetRank(3), nullptr);
  EXPECT_FALSE(ranks->TryGetRankProgress(3, before, after));
}

TEST(RankLadder, FaultyEntriesAreLeftOutAndNamed) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {R"({"ranks": [{"level": -1, "id": "a", "itemName": "A"}]})", "ranks[0]: needs a \"level\""},
      {R"({"ranks": [{"level": 0, "itemName": "A"}]})", "ranks[0]: needs an \"id\""},
      {R"({"ranks": [{"level": 0, "id": "a", "itemName": "A"}, {"level": 0, "id": "b", "itemName": "B"}]})",
       "ranks[1]: level 0 or id 'b' is used twice"},
      {R"({"ranks": []})", "the ladder has no rank"},
      {"not json", "file: is not an object"},
  };
  for (const Case& c : cases) {
    auto ladder = Ladder(c.text);
    // Stops here when there is no error, because front() on an empty list is undefined. Only part
    // of the first message is compared, so any follow-up errors do not matter.
    ASSERT_FALSE(ladder.errors.empty()) << c.text;
    EXPECT_NE(ladder.errors.front().find(c.error), std::string::npos) << ladder.errors.front();
  }
}

// --- Leagues -------------------------------------------------------------------

std::map<std::int32_t, Models::LeagueItem> Leagues(std::initializer_list<std::int32_t> thresholds) {
  std::map<std::int32_t, Models::LeagueItem> leagues;
  std::int32_t order = 0;
  for (std::int32_t t : thresholds) {
    Models::LeagueItem league;
    league.leagueOrder = order;
    league.leagueName = "League " + std::to_string(order);
    league.leagueTresholdXp = t;
    // The map key and leagueOrder are the same number and run from 0 without gaps, so
    // Leagues({100, 100, 300}) has the keys 0, 1 and 2.
    leagues.emplace(order++, league);
  }
  return leagues;
}

TEST_F(ProgressTest, BookingExperienceMovesTheLeague) {
  struct Case {
    // booked is the new total handed to SaveLeagueData, not the gain. A defeat at 10 XP therefore
    // books 10 - 15 = -5, and from league 2 that becomes league 1 with 100 - 5 = 95.
    std::int32_t league, xp, booked;
    std::int32_t wantLeague, wantXp;
  };
  const Case cases[] = {
      {0, 10, 10 - 15, 0, 0},      // a defeat in league 0 never shows less than 0
      {2, 10, 10 - 15, 1, 95},     // a defeat drops a league, with its threshold added
      {0, 100, 100, 1, 0},         // the threshold reached promotes with what is left
      {0, 90, 90 + 25, 1, 15},     // a win's gain promotes
      {2, 300, 300 + 25, 2, 300},  // the last league keeps the player, at its threshold
      {1, 40, 40 + 25, 1, 65},
  };
  for (const Case& c : cases) {
    // League and experience are stored before Initialize, which is where the model picks them up.
    // A fresh model for each case keeps one result from affecting the next.
    PlayerData::SetLeagueData(c.league);
    PlayerData::SetCurrentXp(c.xp);
    Models::LeaderBoardModel board;
    board.SetLeagues(Leagues({100, 100, 300}));
    board.Initialize();
    board.SaveLeagueData(c.booked);
    EXPECT_EQ(PlayerData::LeagueData(), c.wantLeague) << c.league << "/" << c.xp << "+" << c.booked;
    EXPECT_EQ(PlayerData::CurrentXp(), c.wantXp) << c.league << "/" << c.xp << "+" << c.booked;
    // The model's own key has to move together with the stored league.
    EXPECT_EQ(board.leagueKey, c.wantLeague);
  }
}

TEST_F(ProgressTest, AllTimeExperienceGrowsWithGainsOnlyAndIsStored) {
  Models::LeaderBoardModel board;
  // The threshold of 100 is above anything booked here, so no promotion takes experience away and
  // the sums stay plain.
  board.SetLeagues(Leagues({100}));
  board.Initialize();
  board.SaveLeagueData(PlayerData::CurrentXp() + Models::LeaderBoardModel::kWinXp);
  EXPECT_TRUE(board.playerXpUpDown);
  board.SaveLeagueData(PlayerData::CurrentXp() + Models::LeaderBoardModel::kWinXp);
  board.SaveLeagueData(PlayerData::CurrentXp() + Models::LeaderBoardModel::kDefeatXp);
  EXPECT_FALSE(board.playerXpUpDown);
  // Two wins of 25 and a defeat of 15 leave 25 + 25 - 15 = 35, while the all-time total keeps both
  // gains and ignores the loss: 50.
  EXPECT_EQ(PlayerData::CurrentXp(), 35);
  EXPECT_EQ(PlayerData::AllTimeXp(), 50);
  Models::LeaderBoardModel later;  // a new run reads the stored total
  // No leagues are set on this model, so the total can only come from the store.
  later.Initialize();
  EXPECT_EQ(later.playerAllTimeXp, 50);
}

TEST(LeaderBoardBands, ThePlaceBandFollowsTheShareOfTheThreshold) {
  struct Case {
    std::int32_t xp, threshold;
    // First place of the band, or empty when the player belongs in no band.
    std::optional<std::int32_t> low;
  };
  // Each fifth of the threshold is worth ten places, and a share on the edge stays in the lower
  // band: 20 of 100 still gives 41, 21 gives 31. Above the threshold, or with a threshold of 0,
  // there is no band, which also avoids a division by zero.
  const Case cases[] = {{0, 100, 41},  {20, 100, 41}, {21, 100, 31}, {40, 100, 31},  {60, 100, 21},
                        {80, 100, 11}, {81, 100, 1},  {100, 100, 1}, {150, 100, {}}, {10, 0, {}}};
  for (const Case& c : cases) {
    EXPECT_EQ(Models::LeaderBoardModel::PlaceBand(c.xp, c.threshold), c.low)
        << c.xp << " of " << c.threshold;
  }
}

TEST_F(ProgressTest, TheBoardPlacesThePlayerAmongOpponentsNamedForTheDay) {
  PlayerData::SetAllTimeXp(0);
  Models::LeaderBoardModel board;
  board.SetLeagues(Leagues({100}));
  board.Initialize();
  board.SaveLeagueData(85);  // r = 0.85: a place in 1..10
  ASSERT_GE(board.playerOrder, 1);
  ASSERT_LE(board.playerOrder, 10);
  board.OrderBoard(1000);
  // A reference into the board, not a copy: it follows the board's rows and is empty once the last
  // booking in this test clears them.
  const auto& rows = board.Elements();
  ASSERT_EQ(rows.size(), 50u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].leaderBoardPosId, static_cast<std::int32_t>(i + 1));
    if (i + 1 < rows.size()) {
      // Each row must lead the next by 2 to 6 points, so the order is strict and no two places
      // tie.
      const std::int32_t step = rows[i].xpPoint - rows[i + 1].xpPoint;
      EXPECT_GE(step, 2);
      EXPECT_LE(step, 6);
    }
  }
  // fakePointStart = place x all-time XP / 50 = place x 85 / 50.
  EXPECT_EQ(board.fakePointStart, board.playerOrder * 85 / 50);
  EXPECT_EQ(rows.back().xpPoint, board.fakePointStart);  // the last place
  // Places count from 1 and rows from 0.
  const auto& player = rows[static_cast<std::size_t>(board.playerOrder - 1)];
  EXPECT_TRUE(player.player);
  EXPECT_TRUE(player.xpUp);
  EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const auto& r) { return r.player; }), 1);

  // The same day draws the same names; a booking rebuilds the board.
  std::vector<std::string> names;
  // Copied out as plain strings, so that the later boards can be compared with this one position
  // by position.
  for (const auto& r : rows) names.push_back(r.name);
  board.OrderBoard(1000);  // no rebuild while the rows are there
  EXPECT_EQ(board.Elements().size(), 50u);
  // A new model with no booking of its own, so equal names must come from the day number and not
  // from state kept in the first board.
  Models::LeaderBoardModel again;
  again.SetLeagues(Leagues({100}));
  again.Initialize();
  again.OrderBoard(1000);
  std::size_t same = 0;
  for (std::size_t i = 0; i < 50; ++i) {
    // The two boards may put the player in different places, so at most two positions are skipped
    // and at least 48 are compared.
    if (again.Elements()[i].player || rows[i].player) continue;
    same += again.Elements()[i].name == names[i] ? 1 : 0;
  }
  EXPECT_GE(same, 47u);  // only the player's rows differ
  Models::LeaderBoardModel otherDay;
  otherDay.SetLeagues(Leagues({100}));
  otherDay.Initialize();
  otherDay.OrderBoard(1001);
  std::size_t differ = 0;
  for (std::size_t i = 0; i < 50; ++i) differ += otherDay.Elements()[i].name != names[i] ? 1 : 0;
  // Two days may give the same name to a place by chance, so the check asks for more than 10
  // differences and not for 50.
  EXPECT_GT(differ, 10u);
  // A booking changes the points the board was built from, so the rows are dropped and the next
  // OrderBoard has to build them again.
  board.SaveLeagueData(PlayerData::CurrentXp() + 5);
  EXPECT_TRUE(board.Elements().empty());
}

TEST_F(ProgressTest, BeforeAnyBookingTheBoardStillHoldsThePlayer) {
  PlayerData::SetCurrentXp(10);
  Models::LeaderBoardModel board;
  board.SetLeagues(Leagues({100}));
  board.Initialize();
  // No booking has chosen a place yet, so OrderBoard must do it: 10 of 100 XP is a share of 0.1,
  // in the band that starts at 41.
  board.OrderBoard(7);
  ASSERT_EQ(board.Elements().size(), 50u);
  EXPECT_GE(board.playerOrder, 41);
  EXPECT_TRUE(board.Elements()[static_cast<std::size_t>(board.playerOrder - 1)].player);
}

TEST(LeagueFile, AThresholdOfZeroAndGapsAreFaults) {
  auto table = Models::ParseLeagues(R"({"leagues": [
      {"leagueOrder": 0, "leagueName": "A", "leagueTresholdXp": 0},
      {"leagueOrder": 1, "leagueName": "B", "leagueTresholdXp": 100},
      {"leagueOrder": 3, "leagueName": "D", "leagueTresholdXp": 100}]})",
                                    "leagues.json");
  // League 0 is rejected for its threshold and then counts as missing. Order 2 is absent as well,
  // yet there are only two messages, so the gap check reports the first gap alone.
  ASSERT_EQ(table.errors.size(), 2u);
  EXPECT_NE(table.errors[0].find("leagues[0]: needs a \"leagueTresholdXp\" above 0"),
            std::string::npos);
  EXPECT_NE(table.errors[1].find("league 0 is missing"), std::string::npos);
}

// --- Daily calendar -------------------------------------------------------------

std::vector<Models::DailyRewardItemData> CoinCalendar() {
  std::vector<Models::DailyRewardItemData> days(7);
  // Day 1 pays 100 and day 7 pays 700, so the amount paid tells which day was granted.
  for (std::size_t i = 0; i < days.size(); ++i) days[i].coinReward = 100 * static_cast<int>(i + 1);
  return days;
}

// Local noon of 2026-03-(day), in a zone `offset` minutes east of UTC.
engine::WallTime Noon(int day, std::int32_t offset = 0, int hour = 12) {
  engine::CivilTime t;
  t.year = 2026;
  t.month = 3;
  t.day = day;
  t.hour = hour;
  // Local time minus the offset gives UTC: noon at 120 minutes east is 10:00 UTC. The 64-bit
  // factor is needed because 120 * 60,000,000 = 7,200,000,000 does not fit in 32 bits.
  return {engine::FromCivil(t) - std::int64_t{offset} * 60'000'000, offset};
}

Models::DailyRewardModel Launch(const engine::WallTime& now) {
  // Stands for one start of the game. The model is new each time, so whatever carries over from an
  // earlier day has to pass through PlayerData.
  Models::DailyRewardModel model;
  model.SetCalendar(CoinCalendar());
  model.Compute(now);
  return model;
}

TEST_F(ProgressTest, TheCalendarGrantsDaysOneToSevenOnConsecutiveDaysThenEnds) {
  std::int32_t coins = PlayerData::Coin();
  for (int day = 1; day <= 7; ++day) {
    Models::DailyRewardModel model = Launch(Noon(day));
    ASSERT_EQ(model.playedDay(), day);
    ASSERT_TRUE(model.CanOpen());
    EXPECT_FALSE(model.TakenToday());
    EXPECT_TRUE(model.TakeReward());
    coins += 100 * day;
    EXPECT_EQ(PlayerData::Coin(), coins);
    EXPECT_FALSE(model.TakeReward()) << "one take a day";
    // A second start at 20:00 on the same date must neither advance the day nor reopen the reward;
    // the new model learns of the take from the store.
    Models::DailyRewardModel sameDay = Launch(Noon(day, 0, 20));
    EXPECT_EQ(sameDay.playedDay(), day);
    EXPECT_TRUE(sameDay.TakenToday());
  }
  // Once seven days are through, neither the next day nor a long gap starts the calendar over.
  for (int day : {8, 9, 20}) {
    Models::DailyRewardModel model = Launch(Noon(day));
    EXPECT_FALSE(model.CanOpen()) << "day " << day;
    EXPECT_FALSE(model.TakeReward());
  }
  EXPECT_EQ(PlayerData::Coin(), coins);
  EXPECT_TRUE(PlayerData::IsTodayRewardTaken());
}

TEST_F(ProgressTest, AMissedDayRestartsTheCalendar) {
  Launch(Noon(1)).TakeReward();
  Launch(Noon(2)).TakeReward();
  engine::LogCapture log;
  // Day 3 was skipped, so the run is broken and the count returns to 1 with its reward open.
  Models::DailyRewardModel model = Launch(Noon(4));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Daily reward reset"));
  EXPECT_EQ(model.playedDay(), 1);
  EXPECT_FALSE(model.TakenToday());
  // The reward of day 4 was never taken, yet day 5 counts as the second day: starting the game on
  // consecutive days is what advances the calendar.
  EXPECT_EQ(Launch(Noon(5)).playedDay(), 2);
}

TEST_F(ProgressTest, TheNextDayMovesTheLastPlayDate) {
  Launch(Noon(1)).TakeReward();
  const std::string first = PlayerData::LastPlayDate();
  Models::DailyRewardModel model = Launch(Noon(2));
  EXPECT_EQ(model.playedDay(), 2);
  EXPECT_FALSE(model.TakenToday());
  EXPECT_NE(PlayerData::LastPlayDate(), first);
  // The first date stays the anchor of the calendar while the last one moves with each new day.
  EXPECT_EQ(PlayerData::FirstPlayDate(), first);
}

TEST_F(ProgressTest, DaysAreDaysOfTheLocalCalendar) {
  // 23:30 and, an hour later, 00:30 of the next local day (UTC+2): a new day
  // though only an hour has gone by.
  Launch(Noon(1, 120, 23)).TakeReward();
  engine::WallTime later = Noon(1, 120, 23);
  // In UTC both moments fall on the same date, in the hours 21 and 22, so counting days in UTC
  // would leave playedDay at 1.
  later.unixMicros += 3'600'000'000;
  EXPECT_EQ(Launch(later).playedDay(), 2);
}

TEST_F(ProgressTest, ABackwardClockOrAnUnreadableDateStartsAgainAtDayOne) {
  engine::LogCapture log;
  Launch(Noon(1)).TakeReward();
  Launch(Noon(2)).TakeReward();
  // Day 1 was already taken once, but after the clock goes back the calendar starts afresh and the
  // reward is open again.
  Models::DailyRewardModel back = Launch(Noon(1));
  EXPECT_EQ(back.playedDay(), 1);
  EXPECT_FALSE(back.TakenToday());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "clock is before"));

  PlayerData::SetLastPlayDate("yesterday");
  Models::DailyRewardModel unreadable = Launch(Noon(3));
  EXPECT_EQ(unreadable.playedDay(), 1);
  // Going from day 1 to day 3 would restart the calendar anyway, so the warning is what shows that
  // the bad date was noticed.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "does not parse"));
}

TEST_F(ProgressTest, AFailingWriteLeavesTheRewardAndTheDayAsTheyWere) {
  for (const char* key : {"*", "Coin", "IsTodayRewardTaken"}) {
    // Makes each round begin a new calendar, so the take that ended the previous round does not
    // count against this one.
    PlayerData::SetIsFirstDay(true);
    Models::DailyRewardModel model = Launch(Noon(1));
    const std::int32_t coins = PlayerData::Coin();
    // The failure is switched on only after Compute, so the day itself is saved normally and just
    // the writes of the take are hit. Whichever of them fails, neither the coins nor the taken
    // flag may keep a change.
    store.failingKeys = {key};
    engine::LogCapture quiet;
    EXPECT_FALSE(model.TakeReward()) << key;
    store.failingKeys.clear();
    EXPECT_EQ(PlayerData::Coin(), coins) << key;
    EXPECT_FALSE(PlayerData::IsTodayRewardTaken()) << key;
    EXPECT_TRUE(model.TakeReward()) << key << ": the day can still be taken";
    // One payment of 100 and not two: the failed attempt left nothing behind.
    EXPECT_EQ(PlayerData::Coin(), coins + 100);
  }
}

TEST_F(ProgressTest, AnItemDayUnlocksTheItemOnceThroughTheShop) {
  engine::World world;
  Managers::ShopManager* shop = Managers::ShopManager::Instance();
  shop->LoadCatalogue(SNIPER_SOURCE_DIR "/content/catalogue/catalogue.json");
  Managers::InventoryManager* inventory = Managers::InventoryManager::Instance();
  inventory->Initialize();
  std::vector<Models::DailyRewardItemData> days = CoinCalendar();
  // Both days name the same item and no coins, so that day 2 meets an item the player already
  // owns.
  days[0] = {"100", 0};
  days[1] = {"100", 0};
  auto launch = [&](int day) {
    Models::DailyRewardModel model;
    model.SetCalendar(days);
    model.Compute(Noon(day));
    return model;
  };
  const std::int32_t coins = PlayerData::Coin();

  // A failed store of the inventory leaves the item out and the day open.
  store.failingKeys = {"Inventory"};
  {
    engine::LogCapture quiet;
    EXPECT_FALSE(launch(1).TakeReward());
  }
  store.failingKeys.clear();
  EXPECT_EQ(inventory->GetQuantity("100"), 0);
  EXPECT_FALSE(PlayerData::IsTodayRewardTaken());

  // The same date is launched again, so this is still day 1, left open by the failed attempt.
  EXPECT_TRUE(launch(1).TakeReward());
  EXPECT_EQ(inventory->GetQuantity("100"), 1);
  // Owned already: the day is taken and nothing more is unlocked.
  EXPECT_TRUE(launch(2).TakeReward());
  EXPECT_EQ(inventory->GetQuantity("100"), 1);
  EXPECT_TRUE(PlayerData::IsTodayRewardTaken());
  EXPECT_EQ(PlayerData::Coin(), coins) << "an item day pays no coins";
}

TEST(DailyCalendarFile, NeedsSevenDaysOfCoinsOrAnItem) {
  auto ok = Models::ParseDailyCalendar(
      R"({"days": [{"coinReward": 1}, {"coinReward": 2}, {"coinReward": 3}, {"coinReward": 4},
                   {"coinReward": 5}, {"coinReward": 6}, {"rewardedItem": "100"}]})",
      "calendar.json");
  EXPECT_TRUE(ok.errors.empty());
  EXPECT_EQ(ok.days[6].rewardedItem, "100");
  // A day needs exactly one kind of reward. Day 1 has neither, as 0 coins do not count, and day 2
  // has both; with the wrong number of days that makes three errors.
  auto bad = Models::ParseDailyCalendar(
      R"({"days": [{"coinReward": 0}, {"coinReward": 2, "rewardedItem": "1"}]})", "calendar.json");
  ASSERT_EQ(bad.errors.size(), 3u);
  EXPECT_NE(bad.errors[0].find("has 2 days, not 7"), std::string::npos);
  EXPECT_NE(bad.errors[1].find("day 1: needs either"), std::string::npos);
  EXPECT_NE(bad.errors[2].find("day 2: needs either"), std::string::npos);
  // The list still has seven entries after errors, so indexing it by calendar day stays within
  // bounds.
  EXPECT_EQ(bad.days.size(), 7u);
}

}  // namespace
