/*
 * Decides how a lost level goes on: by a rewarded continue or by a plain retry. Both routes commit
 * the opening through resolution_ and end in ReplayLevel, with AdSuccess telling them apart.
 * Continue commits when the ad's success arrives, while Retry commits at once. StartOpening has to
 * run before each new opening, or the previous commitment still blocks both.
 */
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
  resolution_.StartOpening();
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

void DefeatModel::Continue() {
  if (resolution_.Resolved() || Locked) return;
  // Set before the request, so that an answer arriving within the call still leaves the screen
  // unlocked.
  Locked = true;
  AdSuccess = false;
  Managers::Gameplay().ShowRewardedVideo(
      resolution_.ForThisOpening([this] {
        // Commits before the short delay, so a Retry during those 0.05 s is refused.
        resolution_.Resolve();
        Locked = false;
        DisposeAdState();
        if (auto* session = Managers::SessionManager::Instance()) session->ResumeSession();
        Managers::Gameplay().SetGunControl(true);
        resolution_.After(0.05f, [this] {
          AdSuccess = true;
          HideTopBarMoney();
          PopupResolution::RunOnce(closeAction);
          ReplayLevel();
        });
      }),
      resolution_.ForThisOpening([this] {
        AdSuccess = false;
        Locked = false;
      }));
}

void DefeatModel::Retry() {
  // False when the opening is already committed, which makes a second call harmless.
  if (!resolution_.Resolve()) return;
  AdSuccess = false;
  resolution_.After(1.0f, [this] {
    HideTopBarMoney();
    PopupResolution::RunOnce(closeAction);
  });
  DisposeAdState();
  ReplayLevel();
}

}  // namespace Models
