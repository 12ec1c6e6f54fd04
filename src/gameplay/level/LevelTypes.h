#pragma once
// The theme of a level template; designer data carried by `Level`.

#include <cstdint>

namespace Enumerations {

enum class LevelTypes : std::int32_t {
  Tutorial = 0,
  Desert = 1,
  Forest = 2,
  Snow = 3,
  City = 4,
  Island = 5,
  RuinedCity = 6,
  Rescue = 7,
};

}  // namespace Enumerations
