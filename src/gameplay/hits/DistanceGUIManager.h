#pragma once
// DistanceGUIManager: the shot-distance display. Every kill reports here
// (AddScore, from the health component's AfterDead) with the character's
// score value and the distance of the killing shot; the display adds the
// kill to the mission's Score, keeps the best distance, and for a head shot
// shows "Head Shot <distance> m." on the top bar's head-distance indicator
// for one second of game time (longer in real time during slow motion).
//
// - Score: score × m × (trunc(distance × 0.1) + 1), m = 10 beyond 1500
//   units, 5 beyond 1000, 2 beyond 500, else 1 (saturating).
// - The distance shown and kept as the best is twice the one measured.
// - hitType is "Head Shot" once a head zone has been hit (the hit zones set
//   it) and stays so until a kill shows it: while showdistance is set, each
//   frame shows the indicator when hitType is "Head Shot"; when 1 s of game
//   time has passed since the kill, the indicator is hidden and hitType and
//   showdistance are cleared. Switching showdistance off (the interface
//   manager does before a result popup) ends a showing early.
//
// Static `distanceGUI` is the display created last (empty once it is
// destroyed). The indicator is the interface manager's (UIManager); a scene
// without one shows nothing. Main thread only.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/time/Instant.h"
#include "gameplay/mission/MissionRecord.h"

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace Managers {

class DistanceGUIManager : public engine::Component, public Mission::IDistanceDisplay {
 public:
  // --- Mission::IDistanceDisplay -------------------------------------------------
  bool Showing() const override { return showdistance; }
  void SetShowing(bool showing) override { showdistance = showing; }

  static constexpr std::string_view kHeadShot = "Head Shot";

  static void Describe(engine::ComponentType<DistanceGUIManager>& type);

  static inline engine::Ref<DistanceGUIManager> distanceGUI{};

  std::int32_t Score = 0;      // the mission's kill score
  float BestDistance = 0;      // the best shown distance (PlayerData.BestDistance)
  float lastestDistance = 0;   // the last kill's shown distance
  engine::GameInstant timeTemp{};  // the last kill
  bool showdistance = false;   // a kill is being shown
  std::int32_t scorePlus = 0;  // what the last kill added
  std::string hitType;         // "Head Shot" after a head hit, else empty

  // A kill: `score` is the character's score value, `distance` the measured
  // distance of the killing shot; `suffix` is not used.
  void AddScore(std::int32_t score, float distance, std::int32_t suffix) override;

  // What the head-distance indicator shows now; empty while it is hidden.
  const std::string& IndicatorText() const { return indicatorText_; }

  // The multiplier of a kill's score at `distance`.
  static std::int32_t DistanceMultiplier(float distance);

 protected:
  void OnCreated() override;
  void EachFrame() override;

 private:
  void ShowIndicator(std::string text);
  void HideIndicator();

  std::string indicatorText_;
};

}  // namespace Managers
