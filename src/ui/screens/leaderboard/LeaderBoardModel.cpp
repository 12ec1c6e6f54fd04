/*
 * Keeps the player's league and XP in step with the player data and places the player on a board
 * of made-up opponents. SaveLeagueData books a result, draws a new place and drops the rows;
 * OrderBoard then builds them from that place and fakePointStart. Leagues should be set first:
 * without them XP is still stored, but there is no promotion and no player row.
 */
#include "ui/screens/leaderboard/LeaderBoardModel.h"

#include <algorithm>

#include "core/EngineExtensions.h"
#include "engine/core/SafeInt.h"
#include "persistence/PlayerData.h"
#include "ui/framework/UIModule.h"
#include "ui/screens/leaderboard/LeaderBoardViewModel.h"

namespace Models {

using Managers::PlayerData;

// With 50 opponents and 29 names, some names appear more than once on a board.
const std::array<std::string_view, 29> LeaderBoardModel::kRandNames = {
    "Aaron", "Bella", "Carlos", "Dana",   "Elif",  "Felix", "Greta", "Hugo",  "Ines", "Jonas",
    "Kaya",  "Liam",  "Mila",   "Nico",   "Olga",  "Pavel", "Quinn", "Rosa",  "Sami", "Tara",
    "Umar",  "Vera",  "Wade",   "Ximena", "Yusuf", "Zoe",   "Arlo",  "Bruno", "Chloe"};

void LeaderBoardModel::SetLeagues(std::map<std::int32_t, LeagueItem> leagues) {
  allLeagues_ = std::move(leagues);
  ReadLeagueKey();
}

const LeagueItem* LeaderBoardModel::CurrentLeague() const {
  auto it = allLeagues_.find(leagueKey);
  return it == allLeagues_.end() ? nullptr : &it->second;
}

// The fallback to the last league changes leagueKey in memory and does not write to the player
// data. With no leagues loaded, the stored key is kept unchecked.
void LeaderBoardModel::ReadLeagueKey() {
  leagueKey = std::max(PlayerData::LeagueData(), 0);
  if (!allLeagues_.empty() && !allLeagues_.contains(leagueKey)) {
    const std::int32_t last = allLeagues_.rbegin()->first;
    Extensions::EngineExtensions::LogWarning("LeaderBoardModel",
                                             "the stored league " + std::to_string(leagueKey) +
                                                 " has no entry; the last league is used");
    leagueKey = last;
  }
}

void LeaderBoardModel::Initialize() {
  playerCurrentXp = std::max(PlayerData::CurrentXp(), 0);
  playerAllTimeXp = std::max(PlayerData::AllTimeXp(), 0);
  ReadLeagueKey();
  // A playerOrder of 0 means no place has been drawn yet; otherwise the place survives further
  // calls.
  if (playerOrder == 0) DrawPlace();
}

// For example, 50 XP of a threshold of 100 gives r = 0.5 and so 21. XP of 0 or less falls into the
// lowest band, 41.
std::optional<std::int32_t> LeaderBoardModel::PlaceBand(std::int32_t xp, std::int32_t threshold) {
  if (threshold <= 0) return std::nullopt;
  const float r = static_cast<float>(xp) / static_cast<float>(threshold);
  if (r <= 0.2f) return 41;
  if (r <= 0.4f) return 31;
  if (r <= 0.6f) return 21;
  if (r <= 0.8f) return 11;
  if (r <= 1.0f) return 1;
  return std::nullopt;
}

void LeaderBoardModel::DrawPlace() {
  const LeagueItem* league = CurrentLeague();
  if (league != nullptr) {
    if (std::optional<std::int32_t> low = PlaceBand(playerCurrentXp, league->leagueTresholdXp)) {
      // The upper end is exclusive: a low end of 21 draws from 21 to 30.
      playerOrder = draws_.Range(*low, *low + 10);
      orderStartPoint = *low;
    }
  }
  // The odd-looking bounds keep the lower one from exceeding the upper, as std::clamp requires,
  // even when maxFakePlayer is 0 or less.
  playerOrder = std::clamp(playerOrder, std::min(1, maxFakePlayer), std::max(maxFakePlayer, 0));
  // Place 25 of 50 with 200 all-time XP gives 100. The product is taken in 64 bits because it can
  // exceed 32 before the division.
  fakePointStart =
      maxFakePlayer > 0
          ? static_cast<std::int32_t>(std::int64_t{playerOrder} * playerAllTimeXp / maxFakePlayer)
          : 0;
}

void LeaderBoardModel::SaveLeagueData(std::int32_t xp) {
  const std::int32_t stored = PlayerData::CurrentXp();
  const std::int64_t change = std::int64_t{xp} - stored;
  playerCurrentXp = stored;
  playerXpUpDown = change > 0;
  if (change > 0) {
    // Adds to the total already in memory, so Initialize has to load it before the first booking.
    playerAllTimeXp = engine::SaturatingAdd(
        playerAllTimeXp, static_cast<std::int32_t>(std::min<std::int64_t>(change, INT32_MAX)));
    PlayerData::SetAllTimeXp(playerAllTimeXp);
  }
  ReadLeagueKey();
  if (const LeagueItem* league = CurrentLeague()) {
    if (xp >= league->leagueTresholdXp) {
      // With a threshold of 100, 110 XP moves the player up with 10 left over. One booking climbs
      // at most one league.
      if (allLeagues_.contains(leagueKey + 1)) {
        xp -= league->leagueTresholdXp;
        leagueKey += 1;
        PlayerData::SetLeagueData(leagueKey);
      } else {
        xp = league->leagueTresholdXp;  // the last league keeps the player
      }
    } else if (xp < 0) {
      if (leagueKey <= 0) {
        xp = 0;
      } else {
        // The key is lowered before CurrentLeague is asked, so that it returns the lower league.
        // At -5 XP and a lower threshold of 100, the player lands on 95.
        leagueKey -= 1;
        PlayerData::SetLeagueData(leagueKey);
        const LeagueItem* lower = CurrentLeague();
        xp = lower != nullptr ? std::max(0, engine::SaturatingAdd(xp, lower->leagueTresholdXp)) : 0;
      }
    }
  } else {
    xp = std::max(xp, 0);
  }
  playerCurrentXp = xp;
  PlayerData::SetCurrentXp(xp);
  // Needs the new XP and leagueKey, so it follows both.
  DrawPlace();
  DestroyBoard();
}

void LeaderBoardModel::OrderBoard(std::int64_t day) {
  const LeagueItem* league = CurrentLeague();
  if (elements_.empty()) {
    // Names have their own generator, so the draws of XP steps and arrows do not shift them.
    engine::Random names(static_cast<std::uint64_t>(day) * 0x9E3779B97F4A7C15ull + 1);
    // Rows are built from the last place upwards, so XP rises as the place number falls.
    std::int32_t v = fakePointStart;
    for (std::int32_t k = 0; k < maxFakePlayer; ++k) {
      LeaderBoardRow row;
      row.name = std::string(kRandNames[static_cast<std::size_t>(
          names.Range(0, static_cast<int>(kRandNames.size())))]);
      row.leaderBoardPosId = maxFakePlayer - k;
      row.xpPoint = v;
      row.xpUp = draws_.Range(0, 2) == 0;
      v = engine::SaturatingAdd(v, draws_.Range(2, 7));
      elements_.push_back(std::move(row));
    }
    std::sort(elements_.begin(), elements_.end(),
              [](const auto& a, const auto& b) { return a.leaderBoardPosId < b.leaderBoardPosId; });
  }
  // Calling again on a finished board adds no second player row.
  const bool hasPlayer =
      std::any_of(elements_.begin(), elements_.end(), [](const auto& r) { return r.player; });
  if (league == nullptr || elements_.empty() || hasPlayer) return;
  LeaderBoardRow player;
  player.player = true;
  player.name = "YOU";
  player.leaderBoardPosId = playerOrder;
  player.xpPoint = fakePointStart;
  player.xpUp = playerXpUpDown;
  auto taken = std::find_if(elements_.begin(), elements_.end(),
                            [&](const auto& r) { return r.leaderBoardPosId == playerOrder; });
  // The player replaces the opponent at that place and takes over its XP, which keeps places
  // unique and the XP order intact.
  if (taken != elements_.end()) {
    player.xpPoint = taken->xpPoint;
    elements_.erase(taken);
  }
  elements_.push_back(std::move(player));
  std::sort(elements_.begin(), elements_.end(),
            [](const auto& a, const auto& b) { return a.leaderBoardPosId < b.leaderBoardPosId; });
}

void LeaderBoardModel::Close() {
  Veldmark::Core::UIModule::CloseScreen<ViewModels::LeaderBoardViewModel>(CloseAction);
}

}  // namespace Models
