#pragma once
// The loot-box screen's model (owned by LootBoxViewModel).
//
// LootBox(previous, now, box) opens the screen for a box: nothing without a
// box; otherwise the screen is live (lootboxValid), the top bar shows the
// coins, the item shown is the box's adRewardId, the fill starts at
// `previous`, the ad buttons are offered when `now` is full, CanWatchAd
// follows the ad controls' rewarded readiness from then on, and once the
// view has opened FillPercentage := now, which runs the fill animation.
//
// Each opening resolves once: Continue (directly, through no-thanks, or
// after a rewarded ad) runs its fade and the close action at most once per
// opening; later taps and late ad answers change nothing. Continue: the
// screen is no longer live, the coins slide away, the readiness subscription
// is dropped, the interface fades to black over 1 s, then the view closes at
// once and the close action runs (the game manager's way on to the next
// level).
//
// ClaimWithAd: only while live and unresolved: Locked, then a rewarded ad
// through the game manager; on success (if still live) the box's
// CollectWithAd, then Continue; on failure Locked is lowered.
//
// OpenShop: drops the readiness subscription, closes the screen and opens
// the shop; when the shop closes the coins show again and the screen reopens
// as it was (opened, if the lid had opened) following ad readiness again.
// Main thread only.

#include <cstdint>
#include <string>

#include "core/Subject.h"
#include "core/Subscription.h"
#include "engine/core/Callback.h"
#include "ui/screens/PopupResolution.h"

namespace Models {

class LootBoxData;

class LootBoxModel {
 public:
  bool rewardIsAlreadyUnlocked = false;
  Veldmark::Core::Subject<float> FillPercentage{0.0f};
  Veldmark::Core::Subject<std::string> RewardId{std::string()};
  Veldmark::Core::Subject<std::int32_t> RewardQuantity{1};
  Veldmark::Core::Subject<bool> ShowAdContainer{false};
  Veldmark::Core::Subject<bool> CanWatchAd{false};
  Veldmark::Core::Subject<bool> Locked{false};
  LootBoxData* rewardedLootBox = nullptr;
  bool lootboxValid = false;
  // Set by the view model once the lid has opened in this opening, so a
  // reopening (after the shop) shows the open box at once.
  bool opened = false;
  engine::Callback<> closeAction;

  // Opens the loot-box screen of the scene's module; false when there is no
  // box or no such screen (the caller goes on without it).
  static bool LootBox(float progressPrevious, float progressNow, LootBoxData* lootBox);

  void ClaimWithAd();
  void Continue();
  void OpenShop();
  void OnRewardedReadyStatusChanged(bool isReady) { CanWatchAd = isReady; }
  bool Resolved() const { return resolution_.Resolved(); }

  // Used by LootBox: prepares an opening without opening a view.
  void Prepare(float progressPrevious, float progressNow, LootBoxData* lootBox);
  void SubscribeAdReadiness();

 private:
  Veldmark::Core::Subscription adTracking_;
  PopupResolution resolution_;
};

}  // namespace Models
