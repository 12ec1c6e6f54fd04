/*
 * Turns a JSON rank ladder into a map keyed by level index and answers which rank a level falls
 * in. OnCreated reads the file, passes its text to Parse, logs the errors and keeps the accepted
 * entries. Every lookup goes through GetNearestRankIndex, which relies on the map's ascending
 * keys.
 */
#include "ui/screens/rankup/RankManager.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "core/EngineExtensions.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/ContentService.h"
#include "engine/core/World.h"
#include "engine/reflect/ComponentRegistry.h"
#include "ui/screens/common/ContentText.h"

namespace Managers {

void RankManager::Describe(engine::ComponentType<RankManager>& type) {
  type.Field("ranks", &RankManager::ranks);
}

// Faulty entries are skipped one by one, so a single mistake costs one rank and not the whole
// ladder.
RankManager::Ladder RankManager::Parse(std::string_view text, std::string_view fileName) {
  Ladder ladder;
  auto error = [&](const std::string& entry, const std::string& problem) {
    ladder.errors.push_back(fmt::format("{}: {}: {}", fileName, entry, problem));
  };
  // The flags turn exceptions off and allow comments in the file; malformed text yields a
  // discarded value, tested next.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false, true);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("ranks") ||
      !doc["ranks"].is_array()) {
    error("file", "is not an object with a \"ranks\" array");
    return ladder;
  }
  std::size_t index = 0;
  for (const nlohmann::json& entry : doc["ranks"]) {
    // The index advances for skipped entries too, so the error names the entry's real place in the
    // array.
    const std::string where = fmt::format("ranks[{}]", index++);
    if (!entry.is_object()) {
      error(where, "is not an object");
      continue;
    }
    // A value of the wrong type reads as empty, just like a missing one. An empty thumbnail is
    // accepted.
    auto textField = [&](const char* name) -> std::string {
      auto it = entry.find(name);
      return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    auto level = entry.find("level");
    // The range is checked in 64 bits, before the cast to the 32-bit key could change the value.
    if (level == entry.end() || !level->is_number_integer() || level->get<std::int64_t>() < 0 ||
        level->get<std::int64_t>() > INT32_MAX) {
      error(where, "needs a \"level\" of 0 or more");
      continue;
    }
    Models::RankItem rank;
    rank.id = textField("id");
    rank.itemName = textField("itemName");
    rank.thumbnail = textField("thumbnail");
    if (rank.id.empty() || rank.itemName.empty()) {
      error(where, "needs an \"id\" and an \"itemName\"");
      continue;
    }
    const auto key = static_cast<std::int32_t>(level->get<std::int64_t>());
    bool duplicate = ladder.ranks.contains(key);
    // Keys catch repeated levels, but ids need this scan. The first entry wins and the later one
    // is dropped.
    for (const auto& [k, r] : ladder.ranks) duplicate = duplicate || r.id == rank.id;
    if (duplicate) {
      error(where, fmt::format("level {} or id '{}' is used twice", key, rank.id));
      continue;
    }
    ladder.ranks.emplace(key, std::move(rank));
  }
  if (ladder.ranks.empty()) error("ranks", "the ladder has no rank");
  return ladder;
}

void RankManager::OnCreated() {
  // Without a file name the ladder stays as it is, ready for SetRanks.
  if (ranks.empty()) return;
  auto* content = GetWorld().GetService<engine::ContentService>();
  if (content == nullptr) return;
  const std::filesystem::path path = content->Library().Root() / ranks;
  const std::optional<std::string> text = Utilities::ReadContentText(path);
  if (!text) {
    Extensions::EngineExtensions::LogError(*this, ranks + ": file: cannot be read");
    return;
  }
  Ladder ladder = Parse(*text, ranks);
  for (const std::string& e : ladder.errors) Extensions::EngineExtensions::LogError(*this, e);
  _rankItems = std::move(ladder.ranks);
}

std::int32_t RankManager::GetNearestRankIndex(std::int32_t levelIndex) const {
  if (_rankItems.empty()) return 0;
  // Finds the first key above the level, then steps back one. With keys 0, 5 and 10, level 7 finds
  // 10 and gives 5, and level 5 also gives 5.
  auto it = _rankItems.upper_bound(levelIndex);
  if (it == _rankItems.begin()) return it->first;
  return std::prev(it)->first;
}

const Models::RankItem* RankManager::GetRank(std::int32_t levelIndex) const {
  // An empty ladder yields index 0, which is no key, so this test keeps at() from throwing. The
  // pointer leads into the map and dies when SetRanks replaces it.
  if (_rankItems.empty()) return nullptr;
  return &_rankItems.at(GetNearestRankIndex(levelIndex));
}

bool RankManager::TryGetRankProgress(std::int32_t levelIndex, const Models::RankItem*& previous,
                                     const Models::RankItem*& next) const {
  // The guard avoids overflow at the lowest integer. With ranks at 0 and 5, level 5 compares
  // levels 4 and 5 and returns true, while level 6 finds the same rank twice. Both outputs are set
  // either way.
  previous = GetRank(levelIndex > INT32_MIN ? levelIndex - 1 : levelIndex);
  next = GetRank(levelIndex);
  return previous != nullptr && next != nullptr && previous->id != next->id;
}

}  // namespace Managers
