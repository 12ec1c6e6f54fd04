#pragma once
// Starts the social service on its own (the stand-in of AnalyticsZet's
// event log) and answers its hide-game callback: time stops while the game
// is hidden and comes back through the pause factor when it is shown, so a
// popup's pause is kept (`gamePaused`, set by whoever adds it, tells).

#include <functional>

#include "engine/core/Component.h"

namespace Analytics {

class AnalyticsFB final : public engine::Component {
 public:
  // Whether the game's own pause holds; unset counts as not paused.
  std::function<bool()> gamePaused;

  void OnCreated() override;
  // The social service's hide-game callback.
  void OnHideUnity(bool isGameShown);
};

}  // namespace Analytics
