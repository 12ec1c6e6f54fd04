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
  ++opening_;
  resolved_ = false;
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

engine::Routine VictoryModel::DoDelayed(float delay, engine::Callback<> callback) {
  co_await engine::WaitRealSeconds{delay};
  callback.Invoke();
}

void VictoryModel::After(float delay, engine::Callback<> callback) {
  Managers::UIManager* ui = Managers::UIManager::Instance();
  if (ui == nullptr) return;
  std::weak_ptr<const bool> life = life_.Token();
  ui->StartRoutine(DoDelayed(delay, engine::Callback<>([life, callback] {
                               if (!life.expired()) callback.Invoke();
                             })));
}

void VictoryModel::ClearCounters() {
  EarnedMoney = 0;
  HeadMoney = 0;
  ExMoney = 0;
  LevelComplete = 0;
}

void VictoryModel::RunCloseAction() {
  engine::Callback<> action = std::exchange(closeAction, {});
  action.Invoke();
}

void VictoryModel::Continue() {
  if (resolved_) return;
  resolved_ = true;
  CompletedInteraction = true;
  if (TopBarModel* topBar = TopBar()) topBar->Money = Managers::PlayerData::Coin();
  ClearCounters();
  After(DefaultAnimationDelay, [this] {
    if (TopBarModel* topBar = TopBar()) topBar->ShowMoney = false;
    RunCloseAction();
  });
}

void VictoryModel::RewardedContinue() {
  if (resolved_) return;
  CompletedInteraction = true;
  std::weak_ptr<const bool> life = life_.Token();
  const std::uint32_t opening = opening_;
  Managers::Gameplay().ShowRewardedVideo(
      [this, life, opening] {
        if (life.expired() || opening != opening_ || resolved_) return;
        resolved_ = true;
        CanWatchAd = false;
        Managers::PlayerData::AddCoin(EarnedMoney.Value());
        EarnedMoney = engine::SaturatingMul(EarnedMoney.Value(), 2);
        DisposeAdStateTracking();
        After(3.0f, [this] {
          ClearCounters();
          if (TopBarModel* topBar = TopBar()) topBar->Money = Managers::PlayerData::Coin();
          After(DefaultAnimationDelay, [this] { RunCloseAction(); });
        });
      },
      {});
}

}  // namespace Models
