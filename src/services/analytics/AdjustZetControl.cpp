/*
 * Turns level progress and clicks into attribution events. Each call looks up a name in the event
 * table, which reports a miss as a fixed text instead of an error, and passes the code found to
 * the analytics facade. Whoever fills the table must do so before the first call, or every name
 * counts as missing.
 */
#include "services/analytics/AdjustZetControl.h"

#include <fmt/format.h>

#include "core/EngineExtensions.h"
#include "services/analytics/AnalyticsZet.h"

namespace Controls {
namespace {

// Tracks `code` for the game event `name` through the facade, unless the
// table had no code. Without a facade (a scene without the services) nothing
// is sent or logged.
void Track(const engine::Component& from, std::string_view name, const std::string& code,
           std::string_view missing) {
  Analytics::AnalyticsZet* zet = Analytics::AnalyticsZet::Instance();
  if (zet == nullptr) return;
  // An entry whose code is empty is not a miss: it passes here without a warning, and the facade
  // drops it for its empty token.
  if (code == missing) {
    Extensions::EngineExtensions::LogWarning(from, fmt::format("{}: {}; not sent", missing, name));
    return;
  }
  zet->Adjust_TrackEvent(code, name);
}

}  // namespace

std::string AdjustZetControl::LevelEventName(std::string_view levelState, int levelIndex) {
  // Widened before adding 1, so the largest int does not overflow.
  return fmt::format("level{}_{}", static_cast<long long>(levelIndex) + 1, levelState);
}

void AdjustZetControl::TriggerLevelEvent(std::string_view levelState, int levelIndex) {
  const std::string name = LevelEventName(levelState, levelIndex);
  Track(*this, name, adjustZetEvents.GetEventCode(name), Analytics::AnalyticsZetEvents::kNoEvent);
}

void AdjustZetControl::SetClickEvent(std::string_view clickEventName) {
  Extensions::EngineExtensions::Log(*this, fmt::format("click:  {}", clickEventName));
  Track(*this, clickEventName, adjustZetEvents.GetClickEventCode(clickEventName),
        Analytics::AnalyticsZetEvents::kNoClickEvent);
}

void AdjustZetControl::AdjustRevenueEvent(std::string_view token, double ecpm) {
  Analytics::AnalyticsZet* zet = Analytics::AnalyticsZet::Instance();
  // An empty token is dropped without a log line, unlike a name the table lacks.
  if (token.empty() || zet == nullptr) return;
  const std::string code = adjustZetEvents.GetClickEventCode(token);
  if (code == Analytics::AnalyticsZetEvents::kNoClickEvent) {
    Extensions::EngineExtensions::LogWarning(*this, fmt::format("{}: {}; not sent", code, token));
    return;
  }
  zet->AdjustRevenueEvent(code, ecpm);
}

}  // namespace Controls
