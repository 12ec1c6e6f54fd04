#pragma once
// A league of the leaderboard, a content record: its order, name, the XP
// that leaves it upward (leagueTresholdXp, above zero) and its picture.
// LeagueItem is the kind the board holds; it adds nothing.
//
// ParseLeagues reads the league file: {"leagues": [{"leagueOrder": 0,
// "leagueName": "...", "leagueTresholdXp": 100, "leagueImage": "..."}, ...]},
// keyed by leagueOrder (0, 1, 2, ... without gaps). A faulty entry is left
// out with an error line "file: entry: problem"; a threshold of zero or less
// is such a fault (no XP could ever leave the league, and the player's
// place on the board divides by it).

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Models {

class LeagueData {
 public:
  std::int32_t leagueOrder = 0;
  std::string leagueName;
  std::int32_t leagueTresholdXp = 100;
  std::string leagueImage;
};

class LeagueItem final : public LeagueData {};

struct LeagueTable {
  std::map<std::int32_t, LeagueItem> leagues;
  std::vector<std::string> errors;
};

LeagueTable ParseLeagues(std::string_view text, std::string_view fileName);

}  // namespace Models
