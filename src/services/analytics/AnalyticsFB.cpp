/*
 * Records the social service's start on creation, and stops and restores game time as the game is
 * hidden and shown.
 */
#include "services/analytics/AnalyticsFB.h"

#include "engine/core/World.h"
#include "services/analytics/AnalyticsZet.h"
#include "services/analytics/EventLog.h"

namespace Analytics {

void AnalyticsFB::OnCreated() {
  AnalyticsZet* zet = AnalyticsZet::Instance();
  // The start is recorded once, here, so the facade and its log must exist before this component
  // is created.
  if (zet != nullptr && zet->eventLog) zet->eventLog->Record("social", "activateApp");
}

void AnalyticsFB::OnHideUnity(bool isGameShown) {
  engine::Time& time = GetWorld().GetTime();
  if (!isGameShown) {
    time.SetPauseFactor(0.0f);
    return;
  }
  // Asked when the game is shown, so a pause that changed while hidden counts.
  const bool paused = gamePaused && gamePaused();
  time.SetPauseFactor(paused ? 0.0f : 1.0f);
}

}  // namespace Analytics
