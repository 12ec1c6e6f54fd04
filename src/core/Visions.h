#pragma once
// The vision mode of a rifle's scope or of a level: how the scope view is
// drawn (plain day light, night vision, thermal) and which light a level uses.

#include <cstdint>

namespace Enumerations {

enum class Visions : std::int32_t {
  Default = 0,
  NightDefaultMode = 1,
  TrijiconThermal = 2,
  VulcanMGNight = 3,
};

}  // namespace Enumerations
