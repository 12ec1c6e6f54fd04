// The rank-up, leaderboard and daily-reward popups in the game interface:
// what a win and a defeat book, the rank-up offered on the map after a win
// (and its wait for a popup the player opened), the board and the calendar
// opened from the map's buttons and used by taps.
#include <gtest/gtest.h>

#include "MissionScreensFixture.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/screens/dailyreward/DailyRewardViewModel.h"
#include "ui/screens/map/MapView.h"
#include "ui/screens/leaderboard/LeaderBoardViewModel.h"
#include "ui/screens/rankup/RankManager.h"
#include "ui/screens/rankup/RankUpViewModel.h"
#include "ui/screens/rankup/RankView.h"
#include "ui/screens/topbar/TopBarViewModel.h"

namespace ScreenTests {
namespace {

using Managers::PlayerData;

class ProgressPopupsTest : public MissionScreensFixture {
 protected:
  void SetUp() override {
    // Comes first, because the leagues and ranks below are handed to objects that are reached
    // through the built screens.
    Build();
    std::map<std::int32_t, Models::LeagueItem> leagues;
    for (std::int32_t i = 0; i < 3; ++i) {
      Models::LeagueItem league;
      league.leagueOrder = i;
      league.leagueName = "League " + std::to_string(i);
      league.leagueTresholdXp = 100;
      leagues.emplace(i, league);
    }
    Board().SetLeagues(leagues);
    auto rank = [](const char* id, const char* name) {
      Models::RankItem item;
      item.id = id;
      item.itemName = name;
      item.thumbnail = "rank_1";
      return item;
    };
    // The keys are the levels that bring a new rank, so reaching 3 or 6 offers a rank-up on the
    // map while reaching 1 or 2 does not.
    Managers::RankManager::Instance()->SetRanks(
        {{0, rank("r0", "Private")}, {3, rank("r3", "Corporal")}, {6, rank("r6", "Sergeant")}});
  }
  Models::LeaderBoardModel& Board() { return Screen<ViewModels::LeaderBoardViewModel>()->Model(); }
  Models::DailyRewardModel& Daily() { return Screen<ViewModels::DailyRewardViewModel>()->Model(); }
  // Only asks whether the popup is active; it opens nothing.
  bool Open(std::string_view popup) { return ui->IsPopupActive(popup); }
  void ShowMapAfterWinning(std::int32_t levelReached) {
    // Stored before the map is shown, so that the map finds the new level when it decides whether
    // a rank was reached.
    PlayerData::SetLastPlayedLevel(levelReached);
    ui->ShowMap([] {});
    Frame();
  }
  void StartCalendar() {
    std::vector<Models::DailyRewardItemData> days(7);
    for (std::size_t i = 0; i < days.size(); ++i) days[i].coinReward = 500;
    Daily().SetCalendar(days);
    // Uses the world's own clock, so a test can move the calendar on by advancing that clock and
    // computing again.
    Daily().Compute(world.GetClock().Now());
  }
};

TEST_F(ProgressPopupsTest, AWinGainsAndADefeatCostsExperience) {
  PlayerData::SetCurrentXp(90);
  // Showing the popup books the result at once, with no Run in between, and each of the three
  // bookings starts from what the one before it stored. The last goes from 0 to -15, which becomes
  // 100 - 15 = 85 one league down.
  ui->ShowVictoryPopup(0, {}, false);
  EXPECT_EQ(PlayerData::LeagueData(), 1) << "90 + 25 passes the threshold of 100";
  EXPECT_EQ(PlayerData::CurrentXp(), 15);
  ui->ShowDefeatPopup({}, false);
  EXPECT_EQ(PlayerData::LeagueData(), 1) << "15 - 15 stays in the league";
  EXPECT_EQ(PlayerData::CurrentXp(), 0);
  ui->ShowDefeatPopup({}, false);
  EXPECT_EQ(PlayerData::LeagueData(), 0) << "below 0 drops a league";
  EXPECT_EQ(PlayerData::CurrentXp(), 85);
}

TEST_F(ProgressPopupsTest, ANewRankIsShownOnTheMapAfterTheWinThatReachedIt) {
  engine::LogCapture log;
  ShowMapAfterWinning(2);  // no new rank at level 2
  Run(2.0);
  EXPECT_FALSE(Open("RankUpViewModel"));
  // Closes the first visit, since the rank-up is decided anew each time the map is shown.
  ui->HideMap();

  ShowMapAfterWinning(3);
  Run(1.0);
  EXPECT_FALSE(Open("RankUpViewModel")) << "offered after a moment on the map";
  // The offer comes between 1.0 and 1.6 s after the map appears; the tests below act at 0.5 s to
  // be ahead of it.
  Run(0.6);
  ASSERT_TRUE(Open("RankUpViewModel"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Private to Corporal"));
  auto* rankUp = Screen<ViewModels::RankUpViewModel>();
  EXPECT_EQ(rankUp->view->_oldRankContainer->_text->text, "PRIVATE");
  EXPECT_EQ(rankUp->view->_newRankContainer->_text->text, "CORPORAL");
  EXPECT_FALSE(Shows("CloseButton")) << "until the new rank has arrived";
  Run(1.2);
  ASSERT_TRUE(Tap("CloseButton"));
  Run(1.0);
  EXPECT_FALSE(Open("RankUpViewModel"));
  // An offer that has been shown must leave the queue, or it would come back on the map.
  EXPECT_TRUE(ui->PendingMapOffers().empty());
}

TEST_F(ProgressPopupsTest, NoRankUpOnceTheMapsContinueIsPressed) {
  ShowMapAfterWinning(3);
  Run(0.5);
  // Pressed before the offer is due. Leaving the map has to discard the offer too, so that it
  // cannot open over the mission.
  ui->_mapView->ContinueButtonClick();
  Run(2.0);
  EXPECT_FALSE(Open("RankUpViewModel"));
  EXPECT_TRUE(ui->PendingMapOffers().empty());
}

TEST_F(ProgressPopupsTest, TheRankUpWaitsForAPopupThePlayerOpenedFromTheMap) {
  ShowMapAfterWinning(6);
  Run(0.5);
  ui->ShowLeaderBoard({});  // what the map's button does
  // 2.5 s in total, well past the moment the offer would otherwise have appeared, so the board is
  // what holds it back.
  Run(2.0);
  ASSERT_TRUE(Open("LeaderBoardViewModel"));
  EXPECT_FALSE(Open("RankUpViewModel")) << "the player's board is not pushed aside";
  ASSERT_TRUE(Tap("CloseCorner"));
  Run(1.0);
  EXPECT_FALSE(Open("LeaderBoardViewModel"));
  // The offer was postponed, not lost: it opens by itself once the board has gone.
  Run(1.0);
  EXPECT_TRUE(Open("RankUpViewModel"));
}

TEST_F(ProgressPopupsTest, TheBoardFromTheMapPlacesThePlayer) {
  PlayerData::SetCurrentXp(50);
  ShowMapAfterWinning(1);
  // Long enough for any rank-up offer to have appeared, though level 1 brings none, so nothing
  // covers the button.
  Run(2.5);
  ASSERT_TRUE(Tap("LeaderBoardButton"));
  Run(0.5);
  ASSERT_TRUE(Open("LeaderBoardViewModel"));
  const auto& rows = Board().Elements();
  ASSERT_EQ(rows.size(), 50u);
  // A place of 0 would wrap round to a huge index here, which the next check catches before any
  // row is read.
  const auto player = static_cast<std::size_t>(Board().playerOrder - 1);
  ASSERT_LT(player, rows.size());
  // The view's rows run parallel to the model's, so the same index finds the player in both. With
  // 50 of 100 XP the place lies between 21 and 30, away from the top of the list.
  auto& row = *Screen<ViewModels::LeaderBoardViewModel>()->view->rows[player];
  EXPECT_EQ(row.name->text, "YOU");
  EXPECT_EQ(row.leaderBoardOrder->text, std::to_string(Board().playerOrder) + ".");
  EXPECT_EQ(TextOf("LeagueName"), "League 0");
  EXPECT_EQ(TextOf("LeagueXp"), "50 / 100 XP");
  EXPECT_TRUE(Shows("Name")) << "the rows near the player are on screen";
}

TEST_F(ProgressPopupsTest, TheCalendarIsTakenFromTheMapOnceADay) {
  StartCalendar();
  ASSERT_EQ(Daily().playedDay(), 1);
  const std::int32_t coins = PlayerData::Coin();
  ShowMapAfterWinning(1);
  Run(2.5);
  ASSERT_TRUE(Tap("DailyRewardButton"));
  Run(0.5);
  ASSERT_TRUE(Open("DailyRewardViewModel"));
  EXPECT_EQ(TextOf("Info"), "+500");
  // Another screen's tween, which taking the reward must leave running.
  float other = 0.0f;
  // Lasts 5 s, so it is still running when the button is tapped and could only have been stopped
  // by the popup.
  engine::TweenHandle elsewhere =
      engine::Tweens(world)
          .TweenFloat([&] { return other; }, [&](float v) { other = v; }, 1.0f, 5.0f)
          .UseRealTime();
  ASSERT_TRUE(Tap("TakeButton"));
  EXPECT_TRUE(elsewhere.IsActive()) << "only the popup's own tweens stop";
  Run(1.0);
  EXPECT_FALSE(Open("DailyRewardViewModel")) << "taking closes the calendar";
  EXPECT_EQ(PlayerData::Coin(), coins + 500);
  EXPECT_TRUE(Screen<ViewModels::TopBarViewModel>()->Model().ShowMoney.Value());
  ASSERT_TRUE(Tap("DailyRewardButton"));
  Run(0.5);
  ASSERT_TRUE(Open("DailyRewardViewModel"));
  EXPECT_FALSE(Interactable("TakeButton")) << "until the next calendar day";
  EXPECT_TRUE(Shows("Tick"));
  // The result of the tap is ignored on purpose: what counts is that the balance does not move a
  // second time.
  Tap("TakeButton");
  EXPECT_EQ(PlayerData::Coin(), coins + 500);
}

TEST_F(ProgressPopupsTest, AfterTheSeventhDayTheMapOffersNoCalendar) {
  StartCalendar();
  // A cast to a reference throws if the world has another kind of clock, so the test fails here
  // and not later with a puzzling date.
  auto& clock = dynamic_cast<engine::VirtualClock&>(world.GetClock());
  clock.Advance(8 * 86400.0);
  // The model does not watch the clock; the day changes only when Compute is called. No reward was
  // taken in these eight days, yet the calendar has ended and does not restart.
  Daily().Compute(clock.Now());
  ShowMapAfterWinning(1);
  Run(2.5);
  EXPECT_FALSE(Shows("DailyRewardButton"));
  // A direct request is refused as well, so hiding the button is not the only guard.
  ui->DailyRewardPopupOpen({});
  Run(0.5);
  EXPECT_FALSE(Open("DailyRewardViewModel"));
}

}  // namespace
}  // namespace ScreenTests
