#pragma once
// Level progress and clicks for the attribution service: a game event's
// name is looked up in the event table and its code tracked through the
// analytics facade (nothing is sent without one). A name the table does not
// have is logged and not sent. A SingletonBehaviour; main thread only.

#include <string>
#include <string_view>

#include "core/SingletonBehaviour.h"
#include "services/analytics/AnalyticsZetEvents.h"

namespace Controls {

class AdjustZetControl final : public Veldmark::Core::SingletonBehaviour<AdjustZetControl> {
 public:
  // The event table (content), set by the app.
  Analytics::AnalyticsZetEvents adjustZetEvents;

  // `levelState` is "start", "complete", "fail" or "restart"; `levelIndex`
  // the zero-based level number: the event is LevelEventName's.
  void TriggerLevelEvent(std::string_view levelState, int levelIndex);
  void SetClickEvent(std::string_view clickEventName);
  void AdjustRevenueEvent(std::string_view token, double ecpm);

  // "level" + (levelIndex + 1) + "_" + levelState: level 0's start is "level1_start".
  static std::string LevelEventName(std::string_view levelState, int levelIndex);
};

}  // namespace Controls
