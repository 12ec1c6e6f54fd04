#pragma once
// InventoryManager: the items the player owns and how many of each, kept as
// one JSON text in PlayerData's "Inventory" and written through on every
// change.
//
// The stored form is compact JSON, members in this order and no white space:
//   {"list":[{"itemId":"0","quantity":1},{"itemId":"100","quantity":1}]}
//
// Initialize() reads the stored text. A text that is not that form (not JSON,
// or a member missing or of the wrong type, or a quantity beyond 32 bits)
// does not stop the game: the error is logged, the text is copied unchanged to
// "Inventory.corrupt" (PlayerData::CorruptInventory) so nothing is lost, and
// the list starts empty. The next change then stores the new list under
// "Inventory". A later unreadable text replaces an older copy.
//
// Before Initialize() the list is empty (quantities read 0); a change made
// before it loads the stored list first, so an early write cannot wipe it.
//
// `items` is the catalogue of everything that can be owned, set by whoever
// loads the catalogue (which owns the items). Quantities saturate at the
// 32-bit limits. A SingletonBehaviour; main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/SingletonBehaviour.h"
#include "persistence/InventoryEntry.h"
#include "catalogue/ItemData.h"

namespace Managers {

class InventoryManager : public Veldmark::Core::SingletonBehaviour<InventoryManager> {
 public:
  // Replaces the list with the stored one (see above for an unreadable text).
  void Initialize();

  // The catalogue item with that id, or null.
  Models::ItemData* GetItemData(std::string_view itemId) const;
  // The quantity of the first entry with that id; 0 when there is none.
  std::int32_t GetQuantity(std::string_view itemId) const;
  // Adds `quantity` to the first entry with that id, or appends a new entry;
  // then stores the list. A quantity of 0 does nothing. False when the list
  // could not be stored: the list is then left as it was.
  bool AddItem(std::string_view itemId, std::int32_t quantity);
  // Takes up to `quantity` from the entry with that id, deleting it when
  // nothing is left, stores the list and returns how many were taken. Without
  // an entry: returns 0 and stores nothing.
  std::int32_t RemoveItem(std::string_view itemId, std::int32_t quantity);

  // The owned items, in list order.
  const std::vector<Models::InventoryEntry>& Inventory() const { return inventory_; }

  // The stored form of `entries` (exact text, see above).
  static std::string ToJson(const std::vector<Models::InventoryEntry>& entries);
  // The entries of a stored text; false (and `entries` untouched) when the
  // text is not the stored form, with `problem` saying why.
  static bool FromJson(std::string_view text, std::vector<Models::InventoryEntry>& entries,
                       std::string& problem);

  // Everything that can be owned, by id (not owned here: the catalogue's).
  std::map<std::string, Models::ItemData*, std::less<>> items;

 private:
  void LoadBeforeFirstChange();
  bool Store() const;

  std::vector<Models::InventoryEntry> inventory_;
  bool initialized_ = false;
};

}  // namespace Managers
