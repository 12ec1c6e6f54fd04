/*
 * Holds the owned items in memory and rewrites the complete list as JSON after a change.
 * Initialize fills the list through FromJson; AddItem and RemoveItem make sure that load has
 * happened, edit the list and pass it to Store, which goes through ToJson to PlayerData. Lookups
 * by id take the first match, since reading does not merge repeated ids.
 */
#include "persistence/InventoryManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/EngineExtensions.h"
#include "engine/core/SafeInt.h"
#include "persistence/PlayerData.h"

namespace Managers {
namespace {

using Json = nlohmann::json;
// Members keep their insertion order, which is the stored order.
using OrderedJson = nlohmann::ordered_json;

std::vector<Models::InventoryEntry>::iterator FindEntry(std::vector<Models::InventoryEntry>& list,
                                                        std::string_view itemId) {
  return std::find_if(list.begin(), list.end(),
                      [&](const Models::InventoryEntry& e) { return e.itemId == itemId; });
}

}  // namespace

void InventoryManager::Initialize() {
  // Set before reading, so it holds even when the text proves unreadable; a later change then
  // works on the empty list instead of loading again.
  initialized_ = true;
  std::string text = PlayerData::Inventory();
  std::vector<Models::InventoryEntry> entries;
  std::string problem;
  if (FromJson(text, entries, problem)) {
    inventory_ = std::move(entries);
    return;
  }
  // Keep the unreadable text rather than lose what it held; the game goes on
  // with an empty inventory.
  if (PlayerData::CorruptInventory() != text) PlayerData::SetCorruptInventory(text);
  inventory_.clear();
  Extensions::EngineExtensions::LogError(
      *this, fmt::format("The stored inventory cannot be read ({}); it is kept under "
                         "\"Inventory.corrupt\" and the inventory starts empty.",
                         problem));
}

// Null means an unknown id or a catalogue entry that is itself null.
Models::ItemData* InventoryManager::GetItemData(std::string_view itemId) const {
  auto it = items.find(itemId);
  return it != items.end() ? it->second : nullptr;
}

std::int32_t InventoryManager::GetQuantity(std::string_view itemId) const {
  for (const Models::InventoryEntry& entry : inventory_) {
    if (entry.itemId == itemId) return entry.quantity;
  }
  return 0;
}

bool InventoryManager::AddItem(std::string_view itemId, std::int32_t quantity) {
  if (quantity == 0) return true;
  // Loading must come before the copy below, or a failed store would restore the list from before
  // the load.
  LoadBeforeFirstChange();
  std::vector<Models::InventoryEntry> before = inventory_;
  auto it = FindEntry(inventory_, itemId);
  if (it != inventory_.end()) {
    // At the top limit the sum stays put: 2147483647 plus 1 is still 2147483647.
    it->quantity = engine::SaturatingAdd(it->quantity, quantity);
  } else {
    inventory_.push_back(Models::InventoryEntry{std::string(itemId), quantity});
  }
  if (Store()) return true;
  // The list in memory stays what the store holds.
  inventory_ = std::move(before);
  return false;
}

std::int32_t InventoryManager::RemoveItem(std::string_view itemId, std::int32_t quantity) {
  LoadBeforeFirstChange();
  auto it = FindEntry(inventory_, itemId);
  if (it == inventory_.end()) return 0;
  // Holding 3 and asked for 5, it takes 3 and erases the entry; holding 5 and asked for 2, it
  // leaves 3.
  std::int32_t removed = std::min(it->quantity, quantity);
  std::int32_t left = engine::SaturatingSub(it->quantity, removed);
  if (left <= 0) {
    inventory_.erase(it);
  } else {
    it->quantity = left;
  }
  Store();
  return removed;
}

std::string InventoryManager::ToJson(const std::vector<Models::InventoryEntry>& entries) {
  OrderedJson list = OrderedJson::array();
  for (const Models::InventoryEntry& entry : entries) {
    OrderedJson item = OrderedJson::object();
    item["itemId"] = entry.itemId;
    item["quantity"] = entry.quantity;
    list.push_back(std::move(item));
  }
  OrderedJson root = OrderedJson::object();
  root["list"] = std::move(list);
  try {
    // dump throws on text that is not valid UTF-8, which is why the handler below needs a second
    // way to write the list.
    return root.dump();
  } catch (const OrderedJson::exception&) {
    // An id that is not UTF-8 cannot be written as JSON text as it is.
    Extensions::EngineExtensions::LogError(
        "InventoryManager", "An item id is not UTF-8 text; its bad bytes are stored replaced.");
    // The indent of -1 keeps the compact one-line form, the same as the plain dump.
    return root.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
  }
}

bool InventoryManager::FromJson(std::string_view text, std::vector<Models::InventoryEntry>& entries,
                                std::string& problem) {
  // With exceptions off, a syntax error yields a discarded value, which the next check catches.
  Json root = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded()) {
    problem = "not JSON";
    return false;
  }
  // The order of the tests matters: indexing a value that is not an object throws, and indexing a
  // missing member would add it.
  if (!root.is_object() || !root.contains("list") || !root["list"].is_array()) {
    problem = "no \"list\" array";
    return false;
  }
  std::vector<Models::InventoryEntry> parsed;
  const Json& list = root["list"];
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Json& item = list[i];
    // The entry is const, so a member must be known to exist before it is indexed. A number such
    // as 1.0 is refused because it is parsed as floating point.
    if (!item.is_object() || !item.contains("itemId") || !item["itemId"].is_string() ||
        !item.contains("quantity") || !item["quantity"].is_number_integer()) {
      problem = fmt::format(
          "entry {} is not an object with a text \"itemId\" and a whole "
          "number \"quantity\"",
          i);
      return false;
    }
    const Json& quantity = item["quantity"];
    // The parser keeps non-negative integers as unsigned and negative ones as signed, so each is
    // compared in its own type. Read as signed, 18446744073709551615 would become -1 and pass;
    // here it is refused, as is 3000000000, while -5 is accepted.
    bool fits = quantity.is_number_unsigned()
                    ? quantity.get<std::uint64_t>() <= std::uint64_t{engine::kInt32Max}
                    : quantity.get<std::int64_t>() >= engine::kInt32Min &&
                          quantity.get<std::int64_t>() <= engine::kInt32Max;
    if (!fits) {
      problem = fmt::format("entry {} has a quantity beyond 32 bits", i);
      return false;
    }
    parsed.push_back(
        Models::InventoryEntry{item["itemId"].get<std::string>(),
                               static_cast<std::int32_t>(quantity.get<std::int64_t>())});
  }
  // Handed over only after the last entry has passed, so a bad entry late in the list leaves the
  // caller's vector alone.
  entries = std::move(parsed);
  return true;
}

// Without this, Store would replace the saved list with one holding just the new change.
void InventoryManager::LoadBeforeFirstChange() {
  if (initialized_) return;
  Extensions::EngineExtensions::LogWarning(
      *this, "Changed before Initialize(); loading the stored inventory first.");
  Initialize();
}

bool InventoryManager::Store() const {
  return PlayerData::SetInventory(ToJson(inventory_));
}

}  // namespace Managers
