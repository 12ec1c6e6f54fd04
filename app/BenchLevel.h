#pragma once
// `--bench-level NAME`: the stored level number that makes the game start in
// the campaign level NAME, read from the game scene's level lists
// (the campaign's levels in order, then the looped ones).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace app {

// The game scene's two level lists, in play order.
struct CampaignLevels {
  std::vector<std::string> designed;  // levelNameList
  std::vector<std::string> looped;    // loopedLevelNameList, played after the designed ones
};

// The level manager's lists in the content scene `sceneName`, or a message
// saying why they cannot be read.
std::variant<CampaignLevels, std::string> ReadCampaignLevels(const std::string& contentDir,
                                                             std::string_view sceneName);

// With --bench-level NAME (`levelName` not empty): stores the level's number
// as the level to play (PlayerData), so the game starts in it; call after
// the game's world is made. An exit status (2, with the message printed)
// when the name is not a campaign level; nullopt to go on.
std::optional<int> StoreBenchLevel(const std::string& contentDir, const std::string& levelName);

// The level number, or a message naming the levels there are.
std::variant<std::int32_t, std::string> BenchLevelNumber(const std::string& contentDir,
                                                         std::string_view sceneName,
                                                         std::string_view levelName);

}  // namespace app
