/*
 * Maps each haptic kind to its enumerator's name; the switch has no default, so a number cast from
 * outside the list falls through to the final return.
 */
#include "engine/haptics/HapticKind.h"

namespace engine {

std::string_view ToString(HapticKind kind) {
  switch (kind) {
    case HapticKind::Selection:
      return "Selection";
    case HapticKind::Success:
      return "Success";
    case HapticKind::Warning:
      return "Warning";
    case HapticKind::Failure:
      return "Failure";
    case HapticKind::LightImpact:
      return "LightImpact";
    case HapticKind::MediumImpact:
      return "MediumImpact";
    case HapticKind::HeavyImpact:
      return "HeavyImpact";
    case HapticKind::None:
      return "None";
  }
  return "Unknown";
}

}  // namespace engine
