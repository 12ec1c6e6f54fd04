#pragma once
// The state of a shop button. Declared with the catalogue for the shop's
// views.

#include <cstdint>

namespace Enumerations {

enum class ButtonState : std::int32_t {
  Active = 0,
  Inactive = 1,
  Hidden = 2,
};

}  // namespace Enumerations
