#include "AutoplayAds.h"

#include <utility>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/CanvasSystem.h"
#include "persistence/PlayerData.h"
#include "services/ads/AdZet.h"
#include "services/ads/SimulatedAdSdk.h"
#include "ui/UIManager.h"
#include "ui/screens/defeat/DefeatViewModel.h"
#include "ui/screens/victory/VictoryViewModel.h"

namespace app {
namespace {

// A person's pace between two taps, as the bot keeps for the screens.
constexpr double kAdTapInterval = 0.6;
// Real seconds a result popup is given to come in before its ad button is
// tapped (it grows into place).
constexpr double kPopupSettle = 1.0;

AdSettings::SimulatedAdSdk* AdSdk() {
  AdSettings::AdZet* zet = AdSettings::AdZet::Instance();
  return zet != nullptr ? zet->Object().GetComponent<AdSettings::SimulatedAdSdk>() : nullptr;
}

}  // namespace

AutoplayAds::AutoplayAds(engine::World& world) : world_(world) {}

AutoplayAds::Tally AutoplayAds::TakeTally() {
  return std::exchange(tally_, {});
}

bool AutoplayAds::TapNamed(const std::string& name, const std::function<void(engine::Vec2)>& tap) {
  auto* canvas = world_.GetService<engine::ui::CanvasSystem>();
  if (canvas == nullptr) return false;
  for (const engine::ui::VisibleElement& e : canvas->VisibleElements()) {
    if (e.name != name || !e.isButton || !e.interactable || e.screenRect.width <= 0) continue;
    const engine::Rect r = e.screenRect;
    engine::Log::Infof("[Autoplay]: tapping '{}'", e.path);
    tap({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
    nextTapReal_ = world_.GetTime().RealNow() + kAdTapInterval;
    return true;
  }
  return false;
}

bool AutoplayAds::Step(const std::function<void(engine::Vec2)>& tap) {
  AdSettings::SimulatedAdSdk* sdk = AdSdk();
  if (sdk == nullptr) return false;
  const engine::RealInstant now = world_.GetTime().RealNow();
  if (sdk->Showing()) {
    sawAd_ = sawAd_ || watching_;
    // Watched to the end: the close shows once the countdown is over. Then
    // the screen below is given a moment to take the reward in.
    if (now >= nextTapReal_ && TapNamed("Close", tap)) holdUntilReal_ = now + kPopupSettle;
    return true;
  }
  if (now < holdUntilReal_) return true;
  if (watching_ && sawAd_) {
    // The ad is over and its answer delivered: what it paid.
    watching_ = sawAd_ = false;
    ++tally_.watched;
    const std::int32_t paid = Managers::PlayerData::Coin() - coinsBefore_;
    tally_.coins += paid;
    totalCoins_ += paid;
  } else if (watching_ && now - askedReal_ > 1.0) {
    watching_ = false;  // the tap brought no ad
  }
  auto* ui = world_.FindFirstObjectOfType<Managers::UIManager>();
  if (ui == nullptr) return false;
  const bool victory = ui->IsPopupActive<ViewModels::VictoryViewModel>();
  const bool defeat = ui->IsPopupActive<ViewModels::DefeatViewModel>();
  if (!victory) doubledThisVictory_ = false;
  if (!victory && !defeat) {
    popupSince_.reset();
    return false;
  }
  if (!popupSince_) popupSince_ = now;
  const std::int32_t level = Managers::PlayerData::LastPlayedLevel();
  // While the popup's ad button is still to be tried, the bot's own taps wait.
  const bool adToTry = (victory && !doubledThisVictory_) || (defeat && continuedLevel_ != level);
  if (now < nextTapReal_ || now - *popupSince_ < kPopupSettle) return adToTry;
  auto ask = [&](const char* button) {
    coinsBefore_ = Managers::PlayerData::Coin();
    if (!TapNamed(button, tap)) return false;
    watching_ = true;
    askedReal_ = now;
    return true;
  };
  if (victory && !doubledThisVictory_ && ask("DoubleRewardButton")) {
    doubledThisVictory_ = true;
    return true;
  }
  if (defeat && continuedLevel_ != level && ask("ContinueAdButton")) {
    continuedLevel_ = level;
    return true;
  }
  return false;
}

}  // namespace app
