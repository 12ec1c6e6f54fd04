/*
 * Reads the loot-box table and answers which box a level is working toward or is owed. OnCreated
 * loads the file through LoadLootBoxTable and ParseLootBoxTable, logs the faulty entries and keeps
 * the good boxes in lootBoxes_. The parser accepts only strictly ascending levels, and the lookups
 * rely on that order when they take the first or last match. They hand out plain pointers to boxes
 * that the manager goes on owning.
 */
#include "ui/screens/lootbox/LootBoxManager.h"

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/EngineExtensions.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/ContentService.h"
#include "engine/core/World.h"
#include "engine/reflect/ComponentRegistry.h"
#include "persistence/PlayerData.h"

namespace Managers {
namespace {

std::unique_ptr<Models::LootBoxData> MakeBox(const std::string& kind) {
  if (kind == "Weapon") return std::make_unique<Models::WeaponLootBox>();
  if (kind == "Armor") return std::make_unique<Models::ArmorLootBox>();
  // Null marks an unknown kind, which the parser reports; the match is case-sensitive.
  return nullptr;
}

// `out` is written only on success, so a caller's default survives a missing or wrong value. The
// 64-bit read lets the range be tested before the cast.
bool ReadInt(const nlohmann::json& box, const char* key, std::int32_t& out) {
  const auto it = box.find(key);
  if (it == box.end() || !it->is_number_integer()) return false;
  const auto value = it->get<std::int64_t>();
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max()) {
    return false;
  }
  out = static_cast<std::int32_t>(value);
  return true;
}

bool ReadId(const nlohmann::json& box, const char* key, std::string& out) {
  const auto it = box.find(key);
  if (it == box.end() || !it->is_string() || it->get<std::string>().empty()) return false;
  out = it->get<std::string>();
  return true;
}

}  // namespace

LootBoxTable ParseLootBoxTable(const std::string& text, const std::string& source) {
  LootBoxTable table;
  auto error = [&](const std::string& what) { table.errors.push_back(source + ": " + what); };
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false, true);
  if (root.is_discarded() || !root.is_object() || !root.contains("boxes") ||
      !root["boxes"].is_array()) {
    error("not a loot-box table (an object with a \"boxes\" list)");
    return table;
  }
  // Accepted levels start at 1, so 0 can't clash with the first box.
  std::int32_t last = 0;
  for (std::size_t i = 0; i < root["boxes"].size(); ++i) {
    const nlohmann::json& entry = root["boxes"][i];
    const std::string at = "box " + std::to_string(i + 1) + ": ";
    if (!entry.is_object()) {
      error(at + "not an object");
      continue;
    }
    const std::string kind = entry.value("kind", std::string());
    std::unique_ptr<Models::LootBoxData> box = MakeBox(kind);
    if (!box) {
      error(at + "kind must be \"Weapon\" or \"Armor\"");
      continue;
    }
    if (!ReadInt(entry, "rewardedAt", box->rewardedAt) || box->rewardedAt < 1) {
      error(at + "rewardedAt must be a level number of at least 1");
      continue;
    }
    if (!ReadId(entry, "rewardId", box->rewardId) ||
        !ReadId(entry, "adRewardId", box->adRewardId)) {
      error(at + "rewardId and adRewardId must be item ids");
      continue;
    }
    // An absent quantity is no error and leaves the box's default of 1; one that is present must
    // be a whole number of at least 1.
    if (entry.contains("quantity") &&
        (!ReadInt(entry, "quantity", box->quantity) || box->quantity < 1)) {
      error(at + "quantity must be at least 1");
      continue;
    }
    if (box->rewardedAt == last) {
      error(at + "a second box full at level " + std::to_string(last) +
            ": it could never be reached");
      continue;
    }
    if (box->rewardedAt < last) {
      error(at + "rewardedAt " + std::to_string(box->rewardedAt) + " comes after a box at level " +
            std::to_string(last) + ": boxes must be in ascending rewardedAt");
      continue;
    }
    // Moves only for accepted boxes. Levels 5, 10, 10, 8, 15 keep 5, 10 and 15: the second 10 is
    // reported as a repeat and 8 as out of order, both against 10.
    last = box->rewardedAt;
    table.boxes.push_back(std::move(box));
  }
  return table;
}

LootBoxTable LoadLootBoxTable(const std::filesystem::path& path) {
  // Binary mode passes the bytes to the parser without line-end translation.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    LootBoxTable table;
    table.errors.push_back(path.string() + ": cannot be read");
    return table;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return ParseLootBoxTable(text.str(), path.string());
}

void LootBoxManager::Describe(engine::ComponentType<LootBoxManager>& type) {
  type.Field("table", &LootBoxManager::table);
}

void LootBoxManager::OnCreated() {
  if (table.empty()) return;
  auto* content = GetWorld().GetService<engine::ContentService>();
  if (content == nullptr) return;
  LootBoxTable loaded = LoadLootBoxTable(content->Library().Root() / table);
  for (const std::string& line : loaded.errors) Extensions::EngineExtensions::LogError(*this, line);
  // Good boxes are kept even when other entries had errors.
  lootBoxes_ = std::move(loaded.boxes);
}

LootBoxProgress LootBoxManager::GetLootBoxProgress(int level) const {
  std::int32_t base = 0;
  for (const auto& box : lootBoxes_) {
    if (box->rewardedAt >= level) {
      // Ascending levels of at least 1 keep the span above zero for the divisions. The 64-bit sums
      // can't overflow for any level.
      const std::int64_t span = std::int64_t{box->rewardedAt} - base;
      const std::int64_t done = std::int64_t{level} - base;
      return {static_cast<float>(done - 1) / static_cast<float>(span),
              static_cast<float>(done) / static_cast<float>(span), box.get()};
    }
    base = box->rewardedAt;
  }
  return {};
}

bool LootBoxManager::HasLootBox(int level) const {
  for (const auto& box : lootBoxes_) {
    if (box->rewardedAt == level) return true;
  }
  return false;
}

// A box that is full at this level is returned without a look at what was collected. Otherwise the
// latest box below the level is owed if its level is above the stored one: with boxes at 5 and 10,
// level 7 returns the box at 5 while the stored level is 0, and null once it is 5.
Models::LootBoxData* LootBoxManager::OwedLootBox(int level) const {
  const LootBoxProgress progress = GetLootBoxProgress(level);
  if (progress.Full()) return progress.lootBox;
  Models::LootBoxData* lastBefore = nullptr;
  for (const auto& box : lootBoxes_) {
    // No early exit: in ascending order, the last match is the nearest box below the level.
    if (box->rewardedAt < level) lastBefore = box.get();
  }
  if (lastBefore != nullptr && lastBefore->rewardedAt > PlayerData::LootBoxCollected()) {
    return lastBefore;
  }
  return nullptr;
}

}  // namespace Managers
