/*
 * Turns a campaign level's name into the number the game stores for it. ReadCampaignLevels parses
 * the scene's JSON, finds the level manager's fields and copies out its two name lists;
 * BenchLevelNumber joins them and takes the name's position as the number; StoreBenchLevel writes
 * that number to PlayerData. Problems travel upwards as message strings in a variant until
 * StoreBenchLevel prints them and answers 2.
 */
#include "BenchLevel.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <vector>

#include "persistence/PlayerData.h"
#include "startup/SceneNames.h"

namespace app {
namespace {

// The first "LevelManager" component's fields anywhere under `node`.
const nlohmann::json* FindLevelManager(const nlohmann::json& node) {
  // A component of the right type but without "fields" does not end the search; its children are
  // still looked through.
  if (node.is_object()) {
    auto type = node.find("type");
    if (type != node.end() && *type == "LevelManager") {
      auto fields = node.find("fields");
      if (fields != node.end()) return &*fields;
    }
  }
  if (node.is_object() || node.is_array()) {
    // Iterating an object yields its values, so one loop serves objects and arrays. The search
    // goes depth first, and objects are visited in sorted key order, not file order.
    for (const auto& child : node) {
      if (const nlohmann::json* found = FindLevelManager(child)) return found;
    }
  }
  return nullptr;
}

// A missing key or a value that is not an array gives an empty list. Entries that are not strings
// are left out, so positions count strings only.
std::vector<std::string> Names(const nlohmann::json& fields, const char* key) {
  std::vector<std::string> names;
  auto list = fields.find(key);
  if (list == fields.end() || !list->is_array()) return names;
  for (const auto& n : *list) {
    if (n.is_string()) names.push_back(n.get<std::string>());
  }
  return names;
}

}  // namespace

std::variant<CampaignLevels, std::string> ReadCampaignLevels(const std::string& contentDir,
                                                             std::string_view sceneName) {
  const std::filesystem::path path =
      std::filesystem::path(contentDir) / "scenes" / (std::string(sceneName) + ".json");
  std::ifstream in(path);
  // A file that cannot be opened reads as empty input, which also parses to a discarded value, so
  // one message covers both cases.
  nlohmann::json scene = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false,
                                               /*ignore_comments=*/true);
  if (scene.is_discarded()) return fmt::format("cannot read the game scene {}", path.string());
  // `fields` points into `scene`, so the names must be copied out before `scene` goes.
  const nlohmann::json* fields = FindLevelManager(scene);
  if (fields == nullptr) return fmt::format("the game scene {} has no level manager", path.string());
  return CampaignLevels{Names(*fields, "levelNameList"), Names(*fields, "loopedLevelNameList")};
}

std::variant<std::int32_t, std::string> BenchLevelNumber(const std::string& contentDir,
                                                         std::string_view sceneName,
                                                         std::string_view levelName) {
  auto lists = ReadCampaignLevels(contentDir, sceneName);
  if (const std::string* problem = std::get_if<std::string>(&lists)) return *problem;
  const CampaignLevels& levels = std::get<CampaignLevels>(lists);
  std::vector<std::string> names = levels.designed;
  // Looped levels are numbered on from the designed ones: with 3 designed levels the first looped
  // one is number 3. A name in both lists gets its designed number.
  names.insert(names.end(), levels.looped.begin(), levels.looped.end());
  std::string known;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == levelName) return static_cast<std::int32_t>(i);
    known += (i == 0 ? "" : ", ") + names[i];
  }
  return fmt::format("no campaign level '{}'; the levels are {}", levelName, known);
}

std::optional<int> StoreBenchLevel(const std::string& contentDir, const std::string& levelName) {
  if (levelName.empty()) return std::nullopt;
  auto number = BenchLevelNumber(contentDir, ProjectConstants::SceneNames::kGameScene, levelName);
  if (const std::string* problem = std::get_if<std::string>(&number)) {
    fmt::print(stderr, "sniper: --bench-level: {}\n", *problem);
    return 2;
  }
  // The level manager loads the stored level at the game's start.
  Managers::PlayerData::SetLastPlayedLevel(std::get<std::int32_t>(number));
  return std::nullopt;
}

}  // namespace app
