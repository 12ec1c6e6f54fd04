#pragma once
// How an item is obtained: `gameItem` with coins only; `adItem` with coins or
// by watching its `rewardValue` rewarded ads. The value 1 is not assigned.

#include <cstdint>

namespace Enumerations {

enum class Type : std::int32_t {
  gameItem = 0,
  adItem = 2,
};

}  // namespace Enumerations
