/*
 * Settles one opening of the victory popup, either by a plain continue or by a rewarded ad that
 * pays the reward again. Both paths use resolution_ to commit the opening and to schedule the
 * delayed steps, and both end in the close action. Results reach the screen through the Subject
 * fields, while the coin balance lives in PlayerData and is copied to the top bar's Money as a
 * path settles.
 */
#include "ui/screens/victory/VictoryModel.h"

#include <utility>

#include "engine/core/SafeInt.h"
#include "persistence/PlayerData.h"
#include "services/ads/AdControls.h"
#include "ui/framework/IGameplay.h"
#include "ui/UIManager.h"
#include "ui/framework/UIModule.h"
#include "ui/screens/topbar/TopBarModel.h"

namespace Models {
namespace {

TopBarModel* TopBar() {
  Veldmark::Core::UIModule* module = Veldmark::Core::UIModule::Instance();
  return module != nullptr ? module->GetModel<TopBarModel>() : nullptr;
}

}  // namespace

void VictoryModel::StartOpening() {
  resolution_.StartOpening();
  Controls::AdControls* ads = Controls::AdControls::Instance();
  CanWatchAd = ads != nullptr && ads->RewardedVideoReady();
}

void VictoryModel::InitializeAdStateTracking() {
  adTracking_ = Veldmark::Core::Subscription::To(
      Controls::AdControls::RewardedReadyStatusChanged,
      engine::Callback<bool>([this](bool ready) { OnRewardedReadyStatusChanged(ready); }));
}

void VictoryModel::DisposeAdStateTracking() {
  adTracking_.Reset();
}

void VictoryModel::ClearCounters() {
  EarnedMoney = 0;
  HeadMoney = 0;
  ExMoney = 0;
  LevelComplete = 0;
}

void VictoryModel::Continue() {
  if (!resolution_.Resolve()) return;
  CompletedInteraction = true;
  if (TopBarModel* topBar = TopBar()) topBar->Money = Managers::PlayerData::Coin();
  ClearCounters();
  resolution_.After(DefaultAnimationDelay, [this] {
    if (TopBarModel* topBar = TopBar()) topBar->ShowMoney = false;
    PopupResolution::RunOnce(closeAction);
  });
}

void VictoryModel::RewardedContinue() {
  // Only tests here and leaves the commit to the success callback, so an opening whose ad fails
  // can still be settled by Continue.
  if (resolution_.Resolved()) return;
  CompletedInteraction = true;
  Managers::Gameplay().ShowRewardedVideo(
      resolution_.ForThisOpening([this] {
        resolution_.Resolve();
        CanWatchAd = false;
        // Pays before doubling: with 700 earned, 700 joins the balance and EarnedMoney then
        // becomes 1400 for display. In the opposite order this call would pay 1400.
        Managers::PlayerData::AddCoin(EarnedMoney.Value());
        EarnedMoney = engine::SaturatingMul(EarnedMoney.Value(), 2);
        DisposeAdStateTracking();
        resolution_.After(3.0f, [this] {
          ClearCounters();
          if (TopBarModel* topBar = TopBar()) topBar->Money = Managers::PlayerData::Coin();
          resolution_.After(DefaultAnimationDelay,
                            [this] { PopupResolution::RunOnce(closeAction); });
        });
      }),
      {});
}

}  // namespace Models
