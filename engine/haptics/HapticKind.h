#pragma once
// The kinds of haptic feedback the game asks for. The numbering is part of
// the game's data (32-bit values) and must not change.

#include <cstdint>
#include <string_view>

namespace engine {

enum class HapticKind : std::int32_t {
  Selection = 0,
  Success = 1,
  Warning = 2,
  Failure = 3,
  LightImpact = 4,
  MediumImpact = 5,
  HeavyImpact = 6,
  None = 7,  // no feedback
};

// "Selection", "Success", …; "Unknown" for a value outside the list.
std::string_view ToString(HapticKind kind);

}  // namespace engine
