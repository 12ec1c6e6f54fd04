#include "ui/screens/defeat/DefeatModel.h"

#include <memory>
#include <utility>

#include "startup/SessionManager.h"
#include "services/ads/AdControls.h"
#include "ui/framework/IGameplay.h"
#include "ui/UIManager.h"
#include "ui/framework/UIModule.h"
#include "ui/screens/topbar/TopBarModel.h"

namespace Models {
namespace {

void HideTopBarMoney() {
  Veldmark::Core::UIModule* module = Veldmark::Core::UIModule::Instance();
  if (module == nullptr) return;
  if (TopBarModel* topBar = module->GetModel<TopBarModel>()) topBar->ShowMoney = false;
}

void ReplayLevel() {
  Managers::Gameplay().RetryGame();
}

}  // namespace

void DefeatModel::StartOpening() {
  ++opening_;
  resolved_ = false;
  Locked = false;
}

void DefeatModel::InitializeAdState() {
  adTracking_ = Veldmark::Core::Subscription::To(
      Controls::AdControls::RewardedReadyStatusChanged,
      engine::Callback<bool>([this](bool ready) { OnRewardedVideoReadyStatusChanged(ready); }));
}

void DefeatModel::DisposeAdState() {
  adTracking_.Reset();
}

engine::Routine DefeatModel::DoDelayed(float delay, engine::Callback<> callback) {
  co_await engine::WaitRealSeconds{delay};
  callback.Invoke();
}

void DefeatModel::After(float delay, engine::Callback<> callback) {
  Managers::UIManager* ui = Managers::UIManager::Instance();
  if (ui == nullptr) return;
  std::weak_ptr<const bool> life = life_.Token();
  ui->StartRoutine(DoDelayed(delay, engine::Callback<>([life, callback] {
                               if (!life.expired()) callback.Invoke();
                             })));
}

void DefeatModel::RunCloseAction() {
  engine::Callback<> action = std::exchange(closeAction, {});
  action.Invoke();
}

void DefeatModel::Continue() {
  if (resolved_ || Locked) return;
  Locked = true;
  AdSuccess = false;
  std::weak_ptr<const bool> life = life_.Token();
  const std::uint32_t opening = opening_;
  Managers::Gameplay().ShowRewardedVideo(
      [this, life, opening] {
        if (life.expired() || opening != opening_ || resolved_) return;
        resolved_ = true;
        Locked = false;
        DisposeAdState();
        if (auto* session = Managers::SessionManager::Instance()) session->ResumeSession();
        Managers::Gameplay().SetGunControl(true);
        After(0.05f, [this] {
          AdSuccess = true;
          HideTopBarMoney();
          RunCloseAction();
          ReplayLevel();
        });
      },
      [this, life, opening] {
        if (life.expired() || opening != opening_ || resolved_) return;
        AdSuccess = false;
        Locked = false;
      });
}

void DefeatModel::Retry() {
  if (resolved_) return;
  resolved_ = true;
  AdSuccess = false;
  After(1.0f, [this] {
    HideTopBarMoney();
    RunCloseAction();
  });
  DisposeAdState();
  ReplayLevel();
}

}  // namespace Models
