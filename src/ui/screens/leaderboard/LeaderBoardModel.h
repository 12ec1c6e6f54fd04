#pragma once
// The leaderboard screen's model, as far as the other screens call it: the
// close action it keeps, its set-up before it opens, and the league
// bookkeeping that a defeat triggers. This build keeps no league data:
// SaveLeagueData books nothing.

#include <cstdint>

#include "engine/core/Callback.h"

namespace Models {

class LeaderBoardModel {
 public:
  engine::Callback<> CloseAction;

  void Initialize() {}
  // Books a new experience value (a defeat costs 15).
  void SaveLeagueData(std::int32_t xp) { (void)xp; }
};

}  // namespace Models
