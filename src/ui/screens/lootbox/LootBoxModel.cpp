/*
 * Carries one loot-box opening from showing the screen to handing over to the close action.
 * LootBox finds the screen, fills its model through Prepare and opens the view; a later change of
 * the fill sets the animation going. The player leaves through Continue, directly or after
 * ClaimWithAd, or visits the shop through OpenShop and returns to the same opening. The
 * resolution_ member and lootboxValid are the shared state that makes repeated taps and late
 * answers harmless.
 */
#include "ui/screens/lootbox/LootBoxModel.h"

#include <utility>

#include "engine/tween/TweenHandle.h"
#include "services/ads/AdControls.h"
#include "ui/UIManager.h"
#include "ui/framework/IGameplay.h"
#include "ui/framework/UIModule.h"
#include "ui/screens/lootbox/LootBoxData.h"
#include "ui/screens/lootbox/LootBoxManager.h"
#include "ui/screens/shop/ShopManager.h"
#include "ui/screens/topbar/TopBarModel.h"

namespace Models {
namespace {

Veldmark::Core::ViewModel<LootBoxModel>* Screen() {
  Veldmark::Core::UIModule* module = Veldmark::Core::UIModule::Instance();
  return module != nullptr ? module->GetByModel<LootBoxModel>() : nullptr;
}

void ShowCoins(bool shown) {
  Veldmark::Core::UIModule* module = Veldmark::Core::UIModule::Instance();
  TopBarModel* topBar = module != nullptr ? module->GetModel<TopBarModel>() : nullptr;
  if (topBar != nullptr) topBar->ShowMoney = shown;
}

bool RewardedReady() {
  const Controls::AdControls* ads = Controls::AdControls::Instance();
  return ads != nullptr && ads->RewardedVideoReady();
}

}  // namespace

bool LootBoxModel::LootBox(float progressPrevious, float progressNow, LootBoxData* lootBox) {
  if (lootBox == nullptr) return false;
  Veldmark::Core::ViewModel<LootBoxModel>* screen = Screen();
  if (screen == nullptr) return false;
  LootBoxModel& model = screen->Model();
  model.Prepare(progressPrevious, progressNow, lootBox);
  ShowCoins(true);
  model.SubscribeAdReadiness();
  engine::Ref<Veldmark::Core::ViewModel<LootBoxModel>> target(screen);
  // The new fill is set after the view has opened, because the view ignores the value it finds
  // while binding and animates later changes. The Ref covers a screen destroyed before the
  // callback runs.
  screen->Open(engine::Callback<>::Owned(screen, [target, progressNow] {
    if (target) target->Model().FillPercentage = progressNow;
  }));
  return true;
}

void LootBoxModel::Prepare(float progressPrevious, float progressNow, LootBoxData* lootBox) {
  resolution_.StartOpening();
  lootboxValid = true;
  opened = false;
  Locked = false;
  RewardId = lootBox->adRewardId;
  RewardQuantity = lootBox->quantity;
  FillPercentage = progressPrevious;
  // Judged by the fill to come, not the one shown first: going from 0.8 to 1.0 offers the ad
  // buttons from the start, while 0.4 to 0.6 does not.
  ShowAdContainer = Managers::LootBoxProgress::IsFull(progressNow);
  CanWatchAd = RewardedReady();
  const Managers::ShopManager* shop = Managers::ShopManager::Instance();
  rewardIsAlreadyUnlocked = shop != nullptr && shop->IsUnlocked(lootBox->adRewardId);
  rewardedLootBox = lootBox;
}

void LootBoxModel::SubscribeAdReadiness() {
  adTracking_ = Veldmark::Core::Subscription::To(
      Controls::AdControls::RewardedReadyStatusChanged,
      engine::Callback<bool>([this](bool ready) { OnRewardedReadyStatusChanged(ready); }));
}

void LootBoxModel::ClaimWithAd() {
  if (!lootboxValid || resolution_.Resolved()) return;
  Locked = true;
  Managers::Gameplay().ShowRewardedVideo(resolution_.ForThisOpening([this] {
    // The ad may end long after the tap, so the live flag is tested again before anything is
    // granted. Success leaves Locked raised; the next Prepare lowers it.
    if (!lootboxValid) return;
    if (rewardedLootBox != nullptr) {
      rewardedLootBox->CollectWithAd();
    }
    Continue();
  }),
                                         resolution_.ForThisOpening([this] { Locked = false; }));
}

void LootBoxModel::Continue() {
  if (!resolution_.Resolve()) return;
  lootboxValid = false;
  ShowCoins(false);
  adTracking_.Reset();
  auto finish = [this] {
    if (Veldmark::Core::ViewModel<LootBoxModel>* screen = Screen()) screen->CloseImmediate();
    PopupResolution::RunOnce(closeAction);
  };
  Managers::UIManager* ui = Managers::UIManager::Instance();
  const engine::TweenHandle fade =
      ui != nullptr ? ui->FadeIn({}, engine::Callback<>(finish), 1.0f) : engine::TweenHandle{};
  // No fade overlay, or it is opaque already: on at once.
  if (!fade.IsActive()) finish();
}

void LootBoxModel::OpenShop() {
  if (!lootboxValid) return;
  adTracking_.Reset();
  Veldmark::Core::ViewModel<LootBoxModel>* screen = Screen();
  Managers::UIManager* ui = Managers::UIManager::Instance();
  Veldmark::Core::UIModule* module = Veldmark::Core::UIModule::Instance();
  // Without a shop the screen stays as it is.
  if (screen == nullptr || ui == nullptr || module == nullptr ||
      module->Find("ShopViewModel") == nullptr) {
    // Undoes the reset above, so a screen that stays open keeps following ad readiness.
    SubscribeAdReadiness();
    return;
  }
  screen->CloseImmediate();
  engine::Ref<Veldmark::Core::ViewModel<LootBoxModel>> target(screen);
  ui->ShowShopPopup(engine::Callback<>::Owned(screen, [target] {
    if (!target) return;
    LootBoxModel& model = target->Model();
    ShowCoins(true);
    // Readiness may have changed while nothing was subscribed, so it is read afresh. Prepare is
    // not called here, which is why the fill and the opened flag survive the visit to the shop.
    model.CanWatchAd = RewardedReady();
    model.SubscribeAdReadiness();
    target->Open({});
  }));
}

}  // namespace Models
