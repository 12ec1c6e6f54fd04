#pragma once
// VehicleType: what a vehicle moves on. Carried for the content; no
// behaviour reads it.

#include <cstdint>

namespace Enumerations {

enum class VehicleType : std::int32_t { Land = 0, Air = 1, Sea = 2 };

}  // namespace Enumerations
