#pragma once
// The level map shown between missions: one page of N level pins (N =
// trailPoints' count) in a vertical scroll area, the trail to the next
// level, and the continue, daily-reward, leaderboard and shop buttons.
//
// Initialize(L, onContinue) shows page p = L / N: pins "N·p + 1" to
// "N·(p+1)", those below L passed with their trails lit, the map scrolled
// to the next level's pin, and the pin of the level just won highlighted at
// once (on pages after the first the loop-back pin stands for the last
// level of the previous page). It then runs the trail animation on real
// time: the continue, shop and leaderboard buttons hide; after 0.5 s the
// next pin's dots light one by one over 1 s, the pin gets its pulsing
// highlight, and the buttons pop back (0.2 s, OutBack): continue always,
// shop and leaderboard only when the scene has their screens. The
// daily-reward button shows only when its screen exists and its calendar
// has a day to offer (day 1 to 7).
//
// Continue runs the continue action once and makes the button dead until
// the map is enabled again (a second tap does nothing). Enabling connects
// the buttons; disabling drops the connections.

#include <cstdint>
#include <vector>

#include "core/Subscription.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/routines/Routine.h"
#include "ui/framework/ViewParts.h"
#include "ui/screens/map/PinTrail.h"

namespace Views {

class MapView final : public engine::Component {
 public:
  static void Describe(engine::ComponentType<MapView>& type);

  // --- Designer-set --------------------------------------------------------
  engine::Ref<engine::ui::Button> shopButton;
  engine::Ref<engine::ui::Button> continueButton;
  engine::Ref<engine::ui::Button> dailyRewardButton;
  engine::Ref<engine::ui::Button> leaderBoardButton;
  engine::Ref<engine::ui::ScrollArea> mapScrollRect;
  std::vector<PinTrail> trailPoints;
  PinTrail loopBackPinTrail;

  // --- State -----------------------------------------------------------------
  engine::Callback<> continueCallback;
  std::int32_t levelRangeFactor = 0;
  std::int32_t playedLevel = 0;
  std::int32_t minLevel = 0;
  std::int32_t maxLevel = 0;

  void Initialize(std::int32_t lastPlayedLevel, engine::Callback<> onContinueClicked);
  // The scroll area's normalized vertical position (1 top, 0 bottom).
  float Scroll() const;
  void SetScroll(float value);
  // Runs the continue action once (a second tap does nothing).
  void ContinueButtonClick();
  // Whether the trail animation is running.
  bool Animating() const { return static_cast<bool>(trailRoutine_); }

  static void SetHighlightState(PinTrail& pinTrail, bool highlighted, bool animated);

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

 private:
  engine::Routine C_TrailAnimation();
  void ShowPopInButtons();

  engine::RoutineHandle trailRoutine_{};
  Veldmark::Core::SubscriptionSet buttons_;  // the buttons' connections while enabled
};

}  // namespace Views
