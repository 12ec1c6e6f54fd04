#pragma once
// The category of a shop entry: which of the shop's two pages it is on.

#include <cstdint>

namespace Enumerations {

enum class ShopItemCategory : std::int32_t {
  SniperGun = 0,
  Armor = 1,
};

}  // namespace Enumerations
