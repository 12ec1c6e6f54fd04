#pragma once
// The leaderboard's model: the player's league and experience (XP) and the
// board of simulated opponents the player is placed among.
//
// League and XP live in the player data ("LeagueData", "CurrentXp",
// "AllTimeXp") and change only through SaveLeagueData. A won level books
// CurrentXp + kWinXp, a defeat CurrentXp + kDefeatXp (the interface manager
// calls it as the result popup opens).
//
// SaveLeagueData(xp):
//   1. the change is xp - CurrentXp; the all-time total grows by a gain
//      (stored at once) and never falls; playerXpUpDown: it was a gain;
//   2. xp at or above the league's threshold promotes (xp less the threshold),
//      except from the last league, which keeps the player with its
//      threshold's XP; xp below 0 demotes (xp plus the lower league's
//      threshold) or, in league 0, becomes 0: shown XP is never negative;
//   3. the place band from r = CurrentXp / threshold: r <= 0.2 places 41-50,
//      <= 0.4 31-40, <= 0.6 21-30, <= 0.8 11-20, <= 1 1-10, above 1 keeps the
//      place; orderStartPoint is the band's low end;
//   4. fakePointStart = place x all-time XP / maxFakePlayer;
//   5. the board's rows are dropped, so OrderBoard builds them anew.
//
// OrderBoard(day): with no rows, maxFakePlayer opponents: the last place
// shows fakePointStart XP, each better place 2-6 XP more, each with an up or
// a down arrow; their names come from kRandNames drawn by a generator
// seeded with `day` (the local calendar day), so the names stay all day.
// Then the player takes the row of its own place (and that row's XP), with
// the up arrow after a gain. Rows are kept by place, best (1) first. The
// player's place is held to 1 ... maxFakePlayer; before any booking of a run
// it is drawn from the stored XP's band, so the board always holds the
// player.
//
// Leagues come from SetLeagues (the view model gives its content); a stored
// league with no entry is read as the last league, with a warning.
// Main thread only.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/random/Random.h"
#include "ui/screens/leaderboard/LeagueData.h"

namespace Models {

// One row of the board.
struct LeaderBoardRow {
  std::int32_t leaderBoardPosId = 0;  // place, 1 = best
  std::string name;
  std::int32_t xpPoint = 0;
  bool xpUp = false;
  bool player = false;
};

class LeaderBoardModel {
 public:
  static constexpr std::int32_t kWinXp = 25;
  static constexpr std::int32_t kDefeatXp = -15;
  static constexpr std::int32_t kDefaultMaxFakePlayer = 50;
  static const std::array<std::string_view, 29> kRandNames;

  engine::Callback<> CloseAction;
  std::int32_t orderStartPoint = 1;
  std::int32_t playerOrder = 0;
  std::int32_t leagueKey = 0;
  std::int32_t playerCurrentXp = 0;
  std::int32_t playerAllTimeXp = 0;
  std::int32_t fakePointStart = 0;
  bool playerXpUpDown = false;
  std::int32_t maxFakePlayer = kDefaultMaxFakePlayer;

  void SetLeagues(std::map<std::int32_t, LeagueItem> leagues);
  const std::map<std::int32_t, LeagueItem>& AllLeagues() const { return allLeagues_; }
  // The league of leagueKey, or null without leagues.
  const LeagueItem* CurrentLeague() const;

  // Re-reads XP, all-time XP and league from the player data.
  void Initialize();
  void SaveLeagueData(std::int32_t xp);
  void OrderBoard(std::int64_t day);
  const std::vector<LeaderBoardRow>& Elements() const { return elements_; }
  void DestroyBoard() { elements_.clear(); }
  // Closes the board's screen, then CloseAction.
  void Close();

  // The low end of the place band for `xp` of `threshold`, or nullopt for
  // r above 1 (the place stays) and for a threshold of 0 or less.
  static std::optional<std::int32_t> PlaceBand(std::int32_t xp, std::int32_t threshold);
  // Seeds the draws of places, XP steps and arrows (tests).
  void SeedDraws(std::uint64_t seed) { draws_.Seed(seed); }

 private:
  void ReadLeagueKey();
  void DrawPlace();

  std::map<std::int32_t, LeagueItem> allLeagues_;
  std::vector<LeaderBoardRow> elements_;
  engine::Random draws_{0x1eadb0a7d};
};

}  // namespace Models
