#include "BenchLevel.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <vector>

namespace app {
namespace {

// The first "LevelManager" component's fields anywhere under `node`.
const nlohmann::json* FindLevelManager(const nlohmann::json& node) {
  if (node.is_object()) {
    auto type = node.find("type");
    if (type != node.end() && *type == "LevelManager") {
      auto fields = node.find("fields");
      if (fields != node.end()) return &*fields;
    }
  }
  if (node.is_object() || node.is_array()) {
    for (const auto& child : node) {
      if (const nlohmann::json* found = FindLevelManager(child)) return found;
    }
  }
  return nullptr;
}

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

std::variant<std::int32_t, std::string> BenchLevelNumber(const std::string& contentDir,
                                                         std::string_view sceneName,
                                                         std::string_view levelName) {
  const std::filesystem::path path =
      std::filesystem::path(contentDir) / "scenes" / (std::string(sceneName) + ".json");
  std::ifstream in(path);
  nlohmann::json scene = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false,
                                               /*ignore_comments=*/true);
  if (scene.is_discarded()) return fmt::format("cannot read the game scene {}", path.string());
  const nlohmann::json* fields = FindLevelManager(scene);
  if (fields == nullptr) return fmt::format("the game scene {} has no level manager", path.string());
  std::vector<std::string> names = Names(*fields, "levelNameList");
  for (const std::string& looped : Names(*fields, "loopedLevelNameList")) names.push_back(looped);
  std::string known;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == levelName) return static_cast<std::int32_t>(i);
    known += (i == 0 ? "" : ", ") + names[i];
  }
  return fmt::format("no campaign level '{}'; the levels are {}", levelName, known);
}

}  // namespace app
