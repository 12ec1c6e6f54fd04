#pragma once
// The kind of item whose defaults (ItemSettings) ItemManager hands out.

#include <cstdint>

namespace Enumerations {

enum class ItemType : std::int32_t {
  SniperGun = 0,
  Armor = 1,
};

}  // namespace Enumerations
