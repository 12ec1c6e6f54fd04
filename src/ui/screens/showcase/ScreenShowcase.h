#pragma once
// Opens one of the mission screens with sample values when its scene
// starts, so the screens can be looked at (and photographed) on their own:
// `sniper --scene ScreenShowcaseVictory` and its siblings. It goes through
// the same calls the mission loop makes (the interface manager's popup
// operations, the map's Initialize), over the scene's own interface.
//
// The ad buttons follow the live ad layer (its preset, `--ads`). With `ad`
// "Interstitial" or "Rewarded" the showcase shows that test ad over the
// screen as soon as one is loaded (`--ads always-fill` fills both).
//
// `screen`: "Victory", "Defeat", "Map", "NoInternet", "RankUp" (the level
// `lastPlayedLevel` just reached), "LeaderBoard" (after a gain of 60 XP),
// "DailyReward", "RateUs" and "CrossPromo" (over the map after the win that
// reached `lastPlayedLevel`), "LootBoxFilling" (a weapon box two thirds full, filling) or
// "LootBoxFull" (the same box filling up and opening); anything else opens
// only the top bar, with a warning. The rank, leaderboard and daily-reward
// screens write the player data: run them with a scratch data folder. The
// loot boxes need the scene's shop for their items.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace Models {
class LootBoxData;
}  // namespace Models

namespace Behaviours {

class ScreenShowcase final : public engine::Component {
 public:
  static void Describe(engine::ComponentType<ScreenShowcase>& type);

  std::string screen = "Victory";
  std::int32_t lastPlayedLevel = 3;  // the map's page and pins
  std::int32_t headMoney = 200;      // the victory's head-shot line
  std::int32_t exMoney = 200;        // the victory's explosion line
  std::int32_t bullets = 2;          // the top bar's cartridges
  std::string ad;                    // a test ad to show over the screen

  ~ScreenShowcase() override;

 protected:
  void OnStarted() override;
  void EachFrame() override;

 private:
  bool adShown_ = false;
  std::unique_ptr<Models::LootBoxData> lootBox_;  // the box on show
};

}  // namespace Behaviours
