/*
 * Builds the names of level events and logs them.
 */
#include "services/analytics/AdjustZetControl.h"

#include <fmt/format.h>

#include "core/EngineExtensions.h"

namespace Controls {

std::string AdjustZetControl::LevelEventName(std::string_view levelState, int levelIndex) {
  // Widened before adding one, so that the largest int does not overflow: 2147483647 gives
  // 2147483648.
  return fmt::format("level{}_{}", static_cast<long long>(levelIndex) + 1, levelState);
}

void AdjustZetControl::TriggerLevelEvent(std::string_view levelState, int levelIndex) {
  Extensions::EngineExtensions::Log(*this, "level event " + LevelEventName(levelState, levelIndex));
}

}  // namespace Controls
