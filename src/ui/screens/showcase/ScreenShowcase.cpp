/*
 * Puts one chosen screen on show as its scene starts and can lay a test ad over it. OnStarted sets
 * up the interface first, then compares `screen` with the known names and writes the sample values
 * into the models or the player data before it opens the popup that goes with them. EachFrame
 * works apart from that: it polls the ad layer until the wanted kind is ready, shows it once and
 * is idle from then on.
 */
#include "ui/screens/showcase/ScreenShowcase.h"

#include "core/EngineExtensions.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/reflect/ComponentRegistry.h"
#include "services/ads/AdControls.h"
#include "ui/UIManager.h"
#include "ui/framework/UIModule.h"
#include "persistence/PlayerData.h"
#include "ui/screens/leaderboard/LeaderBoardModel.h"
#include "ui/screens/lootbox/LootBoxData.h"
#include "ui/screens/lootbox/LootBoxModel.h"
#include "ui/screens/map/MapView.h"
#include "ui/screens/shop/ShopManager.h"
#include "ui/screens/topbar/TopBarModel.h"
#include "ui/screens/victory/VictoryModel.h"

namespace Behaviours {

void ScreenShowcase::Describe(engine::ComponentType<ScreenShowcase>& type) {
  type.Field("screen", &ScreenShowcase::screen);
  type.Field("lastPlayedLevel", &ScreenShowcase::lastPlayedLevel);
  type.Field("headMoney", &ScreenShowcase::headMoney);
  type.Field("exMoney", &ScreenShowcase::exMoney);
  type.Field("bullets", &ScreenShowcase::bullets);
  type.Field("ad", &ScreenShowcase::ad);
}

// Defined here because the header only forward-declares LootBoxData, and the unique_ptr needs the
// complete type to delete the box.
ScreenShowcase::~ScreenShowcase() = default;

void ScreenShowcase::OnStarted() {
  auto* ui = GetWorld().FindFirstObjectOfType<Managers::UIManager>();
  if (ui == nullptr) {
    Extensions::EngineExtensions::LogWarning(*this, "the scene has no interface manager");
    return;
  }
  ui->InitializeUi();
  Veldmark::Core::UIModule* module = Veldmark::Core::UIModule::Instance();
  if (module == nullptr) return;
  // Set before the branches, so each screen gets the sample cartridges, an unknown name included.
  if (auto* topBar = module->GetModel<Models::TopBarModel>()) topBar->Bullet = bullets;
  if (screen == "Victory") {
    if (auto* victory = module->GetModel<Models::VictoryModel>()) {
      victory->HeadMoney = headMoney;
      victory->ExMoney = exMoney;
    }
    ui->ShowVictoryPopup(1000, {}, false);
  } else if (screen == "Defeat") {
    ui->ShowDefeatPopup({}, false);
  } else if (screen == "Map") {
    if (Views::MapView* map = ui->_mapView.Get()) {
      map->Object().SetActive(true);
      map->Initialize(lastPlayedLevel, {});
    }
    if (auto* topBar = module->GetModel<Models::TopBarModel>()) {
      // The top bar hides the cartridge counter on this same value, so `bullets` is not seen over
      // the map.
      topBar->LevelIndicatorVisible = false;
    }
  } else if (screen == "RankUp") {
    // The level just reached starts a new rank.
    Managers::PlayerData::SetLastPlayedLevel(lastPlayedLevel);
    ui->ShowRankUpPopup({}, false);
  } else if (screen == "RateUs" || screen == "CrossPromo") {
    // Offered on the map after the win that reached `lastPlayedLevel`.
    Managers::PlayerData::SetLastPlayedLevel(lastPlayedLevel);
    if (Views::MapView* map = ui->_mapView.Get()) {
      map->Object().SetActive(true);
      map->Initialize(lastPlayedLevel, {});
    }
    if (auto* topBar = module->GetModel<Models::TopBarModel>()) {
      topBar->LevelIndicatorVisible = false;
      topBar->ShowMoney = true;
    }
    if (screen == "RateUs") {
      ui->ShowRateUsPopup({});
    } else {
      ui->CrossPromoLargeWinOpen({});
    }
  } else if (screen == "LeaderBoard") {
    if (auto* board = module->GetModel<Models::LeaderBoardModel>()) {
      // The gain is added to the stored XP at the time of the call: with 100 stored, 160 is
      // passed. It is saved before the board opens, so the board opens on the new figure.
      board->SaveLeagueData(Managers::PlayerData::CurrentXp() + 60);
    }
    ui->ShowLeaderBoard({});
  } else if (screen == "DailyReward") {
    ui->DailyRewardPopupOpen({});
  } else if (screen == "LootBoxFilling" || screen == "LootBoxFull") {
    // The shop is initialised before the box is handed over, because the reward ids name its
    // items.
    if (auto* shop = Managers::ShopManager::Instance()) shop->Initialize();
    // The component owns the box and passes on a bare pointer, so the box has to outlive this
    // function; a local one would be gone when OnStarted returns.
    lootBox_ = std::make_unique<Models::WeaponLootBox>();
    lootBox_->rewardId = "3";
    lootBox_->adRewardId = "4";
    lootBox_->rewardedAt = 9;
    const bool full = screen == "LootBoxFull";
    // The two numbers are the fill before and after: "LootBoxFull" goes from 2/3 to 1,
    // "LootBoxFilling" from 1/3 to 2/3.
    Models::LootBoxModel::LootBox(full ? 2.0f / 3.0f : 1.0f / 3.0f, full ? 1.0f : 2.0f / 3.0f,
                                  lootBox_.get());
  } else if (screen == "NoInternet") {
    ui->ToggleNoInternetConnectionPopup(true);
  } else {
    Extensions::EngineExtensions::LogWarning(*this, "no screen named '" + screen + "'");
  }
}

void ScreenShowcase::EachFrame() {
  // Ads load in their own time, so readiness is asked for each frame rather than once at the
  // start.
  if (ad.empty() || adShown_) return;
  Controls::AdControls* ads = Controls::AdControls::Instance();
  if (ads == nullptr) return;
  if (ad == "Rewarded" && ads->RewardedVideoReady()) {
    // Set before the ad is shown, so no later frame can ask for a second one.
    adShown_ = true;
    ads->ShowRewardedVideo({}, {});
  } else if (ad == "Interstitial" && ads->InterstitialReady()) {
    adShown_ = true;
    ads->ShowInterstitial();
  }
}

}  // namespace Behaviours
