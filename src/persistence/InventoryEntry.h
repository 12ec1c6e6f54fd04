#pragma once
// One owned item: its id and how many the player holds.

#include <cstdint>
#include <string>

namespace Models {

struct InventoryEntry {
  std::string itemId;
  std::int32_t quantity = 0;

  friend bool operator==(const InventoryEntry&, const InventoryEntry&) = default;
};

}  // namespace Models
