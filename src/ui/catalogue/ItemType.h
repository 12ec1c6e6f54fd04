#pragma once
// The kinds of item the shop and the loot boxes deal in.

#include <cstdint>

namespace Enumerations {

enum class ItemType : std::int32_t { SniperGun = 0, Armor = 1 };

}  // namespace Enumerations
