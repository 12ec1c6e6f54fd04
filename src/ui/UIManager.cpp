/*
 * Decides which of the game scene's popups open, when, and what that pauses. A Show method
 * typically finds its screen through UIModule, fills the model, stores the caller's close action
 * and opens it, at once or through OpenLater. Openings and closings come back as the Activated and
 * Deactivated notifications, whose handlers keep activePopups; that list drives the pause, the
 * settings button and the map offers. ShowMap fills mapOffers_, and offerState_ (Idle, Delayed,
 * Waiting, Open) lets one offer through at a time. InitializeUi initializes the screens and comes
 * before all of this.
 */
#include "ui/UIManager.h"

#include <algorithm>
#include <utility>

#include "audio/ButtonAudio.h"
#include "audio/MusicSettings.h"
#include "core/EngineExtensions.h"
#include "core/Utilities.h"
#include "engine/content/ContentService.h"
#include "engine/core/SafeInt.h"
#include "engine/log/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/UiRect.h"
#include "persistence/PlayerData.h"
#include "services/ads/AdControls.h"
#include "ui/framework/IGameplay.h"
#include "ui/framework/UIModule.h"
#include "ui/screens/defeat/DefeatModel.h"
#include "ui/screens/dailyreward/DailyRewardModel.h"
#include "ui/screens/leaderboard/LeaderBoardModel.h"
#include "ui/screens/leaderboard/LeaderBoardViewModel.h"
#include "ui/screens/crosspromo/CrossPromoViewModel.h"
#include "ui/screens/rankup/RankManager.h"
#include "ui/screens/lootbox/LootBoxManager.h"
#include "ui/screens/lootbox/LootBoxModel.h"
#include "ui/screens/lootbox/LootBoxPictures.h"
#include "ui/screens/map/MapView.h"
#include "ui/screens/shop/ShopPictures.h"
#include "ui/screens/shop/ShopViewModel.h"
#include "ui/screens/topbar/TopBarModel.h"
#include "ui/screens/topbar/TopBarView.h"
#include "ui/screens/topbar/TopBarViewModel.h"
#include "ui/screens/defeat/DefeatViewModel.h"
#include "ui/screens/settings/SettingsViewModel.h"
#include "ui/screens/victory/VictoryViewModel.h"
#include "ui/screens/victory/VictoryModel.h"

namespace Managers {

using Veldmark::Core::UIModule;
using Veldmark::Core::ViewModel;

namespace {

UIModule* Module() {
  return UIModule::Instance();
}

// Null both without a UIModule and without a top bar model, so callers test one result.
Models::TopBarModel* TopBar() {
  UIModule* module = Module();
  return module != nullptr ? module->GetModel<Models::TopBarModel>() : nullptr;
}

// Without AdControls a rewarded ad counts as not ready, so the defeat and shop models are given
// false.
bool ControlsRewardedReady() {
  Controls::AdControls* ads = Controls::AdControls::Instance();
  return ads != nullptr && ads->RewardedVideoReady();
}

}  // namespace

void UIManager::Describe(engine::ComponentType<UIManager>& type) {
  type.Field("_fade", &UIManager::_fade);
  type.Field("_mapView", &UIManager::_mapView);
  type.Field("InGamePanel", &UIManager::InGamePanel);
  type.Field("crossHair", &UIManager::crossHair);
  type.Operation("InitializeUi", &UIManager::InitializeUi);
  type.Operation("HideMap", &UIManager::HideMap);
  type.Operation("ShowShopOnTop", &UIManager::ShowShopOnTop);
  type.Operation("ToggleNoInternetConnectionPopup", &UIManager::ToggleNoInternetConnectionPopup);
}

// --- Set-up ------------------------------------------------------------------

void UIManager::OnCreated() {
  if (_fade) _fade->Object().SetActive(false);
  // Activated and Deactivated are static lists shared by all view models, so one subscription
  // hears of every screen and the handlers sort them by TypeName.
  ViewModel<>::Activated.Add(
      engine::Callback<ViewModel<>&>::Bind(this, &UIManager::OnViewModelActivated));
  ViewModel<>::Deactivated.Add(
      engine::Callback<ViewModel<>&>::Bind(this, &UIManager::OnViewModelDeactivated));
}

void UIManager::OnDestroyed() {
  // The static lists are not tied to this object's life. The bound pointers must come off here, or
  // the next screen to open would call into a destroyed manager. Remove is given the same object
  // and method as Add.
  ViewModel<>::Activated.Remove(
      engine::Callback<ViewModel<>&>::Bind(this, &UIManager::OnViewModelActivated));
  ViewModel<>::Deactivated.Remove(
      engine::Callback<ViewModel<>&>::Bind(this, &UIManager::OnViewModelDeactivated));
}

// Without a module nothing is set up. A missing canvas system or content service skips just the
// pictures that need it, and the top bar is checked last, so a scene without one still gets its
// pictures and button sounds.
void UIManager::InitializeUi() {
  UIModule* module = Module();
  if (module == nullptr) return;
  module->InitializeModule();
  if (auto* canvas = GetWorld().GetService<engine::ui::CanvasSystem>()) {
    Views::AddShopPictures(canvas->Pictures());
    Views::AddLootBoxPictures(canvas->Pictures());
    if (auto* content = GetWorld().GetService<engine::ContentService>()) {
      Views::AddItemPreviews(canvas->Pictures(), content->Library().Root());
    }
  }
  for (engine::ui::Canvas* canvas : GetWorld().FindObjectsOfType<engine::ui::Canvas>(true)) {
    Behaviours::ButtonAudio::AttachToButtons(canvas->Object());
  }
  auto* topBar = module->GetByModel<Models::TopBarModel>();
  if (topBar == nullptr) return;
  Models::TopBarModel& model = topBar->Model();
  model.Money = PlayerData::Coin();
  // The top bar shows the level to play next: a last played level of 4 gives 5. The saturating
  // addition keeps the largest value from wrapping to a negative level.
  model.Level = engine::SaturatingAdd(PlayerData::LastPlayedLevel(), 1);
  model.LevelIndicatorVisible = true;
  // The rifle sits in the hidden scope rig and shows its clip once it first
  // starts; until then the top bar shows the clip every level starts with.
  model.Bullet = PlayerData::GunAmmo();
  topBar->Open({});
}

// Main popups and the no-internet popup are the ones entered in activePopups, so another type name
// gives false even while its screen is open.
bool UIManager::IsPopupActive(std::string_view typeName) const {
  return std::find(activePopups.begin(), activePopups.end(), typeName) != activePopups.end();
}

// Entries that are not main popups are passed over. With the settings popup alone in the list,
// asking besides it gives false; a second main popup makes it true.
bool UIManager::MainPopupActiveBesides(std::string_view typeName) const {
  return std::any_of(activePopups.begin(), activePopups.end(),
                     [typeName](const std::string& p) { return p != typeName && IsMainPopup(p); });
}

// --- Fades -------------------------------------------------------------------

float UIManager::FadeAlpha() const {
  return _fade ? _fade->alpha : 0.0f;
}

// Runs on real time, so the fade goes on while a popup holds the game paused. Without an overlay,
// or with alpha already at 1, no tween starts: the handle is empty and neither callback runs.
engine::TweenHandle UIManager::FadeIn(engine::Callback<> onStart, engine::Callback<> onComplete,
                                      float duration, float delay) {
  if (!_fade) {
    Extensions::EngineExtensions::LogWarning(*this, "has no fade overlay");
    return {};
  }
  if (FadeAlpha() >= 1.0f) return {};
  // OnCreated and FadeOut leave the overlay inactive, so it is switched on before its alpha can
  // show. This happens at once, ahead of the delay.
  _fade->Object().SetActive(true);
  engine::Ref<engine::ui::OpacityGroup> fade = _fade;
  return engine::Tweens(GetWorld())
      .TweenOpacity([fade] { return fade->alpha; }, [fade](float a) { fade->alpha = a; }, 1.0f,
                    duration)
      .SetTarget(fade.Get())
      .SetDelay(delay)
      .UseRealTime()
      .OnStart(std::move(onStart))
      .OnComplete(std::move(onComplete));
}

// The counterpart of FadeIn, with the same rule at the other end: an overlay already at alpha 0
// gives an empty handle and runs no callback.
engine::TweenHandle UIManager::FadeOut(engine::Callback<> onStart, engine::Callback<> onComplete,
                                       float duration, float delay) {
  if (!_fade) {
    Extensions::EngineExtensions::LogWarning(*this, "has no fade overlay");
    return {};
  }
  if (FadeAlpha() <= 0.0f) return {};
  engine::Ref<engine::ui::OpacityGroup> fade = _fade;
  return engine::Tweens(GetWorld())
      .TweenOpacity([fade] { return fade->alpha; }, [fade](float a) { fade->alpha = a; }, 0.0f,
                    duration)
      .SetTarget(fade.Get())
      .SetDelay(delay)
      .UseRealTime()
      .OnStart(std::move(onStart))
      .OnComplete(engine::Callback<>([fade, onComplete] {
        // The overlay goes off before the caller's action runs. An action that starts a new FadeIn
        // switches it on again; in the other order this line would hide that new fade.
        if (fade) fade->Object().SetActive(false);
        onComplete.Invoke();
      }));
}

// --- Delayed actions -------------------------------------------------------

void UIManager::DelayedInvoke(float delay, engine::Callback<> callback) {
  // Real seconds, because an open popup pauses the game through the time scale and a delay on game
  // time could then stand still.
  CallAfterRealSeconds(delay, std::move(callback));
}

// --- Popups ------------------------------------------------------------------

ViewModel<>* UIManager::Popup(std::string_view typeName) const {
  // A missing module and a missing screen both give null and the same warning. The victory and
  // defeat methods look their popup up by model and call this just for the warning when that
  // fails.
  UIModule* module = Module();
  ViewModel<>* popup = module != nullptr ? module->Find(typeName) : nullptr;
  if (popup == nullptr) {
    Extensions::EngineExtensions::LogWarning(
        *this, "the scene has no " + std::string(typeName) + "; it is not shown");
  }
  return popup;
}

void UIManager::OpenLater(float delay, ViewModel<>* popup, engine::Callback<> before) {
  engine::Ref<ViewModel<>> target(popup);
  // The popup is held by reference and tested when the delay ends, as it may be gone by then. The
  // before action runs in either case, ahead of Open.
  DelayedInvoke(delay, [target, before] {
    before.Invoke();
    if (target) target->Open({});
  });
}

void UIManager::SetTopBarShowMoney(bool value) const {
  if (Models::TopBarModel* topBar = TopBar()) topBar->ShowMoney = value;
}

// Takes the resulting XP, not the gain: callers add the win's or defeat's amount to CurrentXp
// first. Without a leaderboard model nothing is saved.
void UIManager::SaveLeagueData(std::int32_t xp) const {
  UIModule* module = Module();
  if (module == nullptr) return;
  if (auto* board = module->GetModel<Models::LeaderBoardModel>()) board->SaveLeagueData(xp);
}

// Coins and league XP are credited during the call, so they do not depend on the delayed opening.
// The immediate flag selects a wait of 3.5 s in place of the model's default delay; it does not
// mean no wait.
void UIManager::ShowVictoryPopup(std::int32_t earnedMoney, engine::Callback<> onPopupClosed,
                                 bool immediate) {
  UIModule* module = Module();
  auto* popup = module != nullptr ? module->GetByModel<Models::VictoryModel>() : nullptr;
  if (popup == nullptr) {
    Popup(engine::TypeNameOf<ViewModels::VictoryViewModel>());
    return;
  }
  Models::VictoryModel& victory = popup->Model();
  // EarnedMoney 100, HeadMoney 50, ExMoney 20 and an argument of 200 give 150, 170 and then 370,
  // which is both the model's new EarnedMoney and the sum paid by AddCoin. Saturating at each step
  // keeps a huge sum at the int32 maximum instead of wrapping to a negative payment.
  std::int32_t total = engine::SaturatingAdd(victory.EarnedMoney.Value(), victory.HeadMoney);
  total = engine::SaturatingAdd(total, victory.ExMoney);
  victory.EarnedMoney = engine::SaturatingAdd(total, earnedMoney);
  victory.LevelComplete = 1000;
  PlayerData::AddCoin(victory.EarnedMoney);
  SaveLeagueData(engine::SaturatingAdd(PlayerData::CurrentXp(), Models::LeaderBoardModel::kWinXp));
  victory.StartOpening();
  victory.CompletedInteraction = false;
  victory.closeAction = std::move(onPopupClosed);
  victory.InitializeAdStateTracking();
  OpenLater(immediate ? 3.5f : Models::VictoryModel::DefaultAnimationDelay, popup,
            engine::Callback<>::Owned(this, [this] {
              SetTopBarShowMoney(true);
              HideHeadDistanceIndicator();
              Gameplay().ShowInterstitial();
            }));
}

void UIManager::ShowRankUpPopup(engine::Callback<> onPopupClosed, bool immediate) {
  ViewModel<>* popup = Popup("RankUpViewModel");
  if (popup == nullptr) return;
  popup->SetCloseAction(std::move(onPopupClosed));
  // True waits 3.5 s and false 1.5 s. The distance displays are switched off when that wait ends,
  // not when the method is called.
  OpenLater(immediate ? 3.5f : 1.5f, popup, engine::Callback<>::Owned(this, [this] {
              Gameplay().SetShowDistance(false);
              HideHeadDistanceIndicator();
            }));
}

void UIManager::ShowDefeatPopup(engine::Callback<> onPopupClosed, bool immediate) {
  (void)immediate;  // the defeat popup always waits 1 s
  UIModule* module = Module();
  auto* popup = module != nullptr ? module->GetByModel<Models::DefeatModel>() : nullptr;
  if (popup == nullptr) {
    Popup(engine::TypeNameOf<ViewModels::DefeatViewModel>());
    return;
  }
  SaveLeagueData(
      engine::SaturatingAdd(PlayerData::CurrentXp(), Models::LeaderBoardModel::kDefeatXp));
  Models::DefeatModel& defeat = popup->Model();
  defeat.StartOpening();
  // A snapshot taken before the 1 s wait, and set ahead of InitializeAdState. An ad that becomes
  // ready during the wait does not change this value.
  defeat.CanWatchAd = ControlsRewardedReady();
  defeat.closeAction = std::move(onPopupClosed);
  defeat.InitializeAdState();
  OpenLater(1.0f, popup, engine::Callback<>::Owned(this, [this] { HideHeadDistanceIndicator(); }));
}

// Unlike the other overload, this one opens the popup at once and sets no close action, so the
// model keeps whatever action it already has.
void UIManager::ShowDefeatPopup(const engine::EngineObject* o) {
  (void)o;
  UIModule* module = Module();
  auto* popup = module != nullptr ? module->GetByModel<Models::DefeatModel>() : nullptr;
  if (popup == nullptr) {
    Popup(engine::TypeNameOf<ViewModels::DefeatViewModel>());
    return;
  }
  Models::DefeatModel& defeat = popup->Model();
  defeat.StartOpening();
  defeat.CanWatchAd = ControlsRewardedReady();
  defeat.InitializeAdState();
  popup->Open({});
  SaveLeagueData(
      engine::SaturatingAdd(PlayerData::CurrentXp(), Models::LeaderBoardModel::kDefeatXp));
}

void UIManager::ShowShopPopup(engine::Callback<> onClosed) {
  ViewModel<>* popup = Popup("ShopViewModel");
  if (popup == nullptr) return;
  popup->SetCloseAction(std::move(onClosed));
  // Popup returns the base type, and the cast reaches the shop's own model. The ad flag and
  // Initialize come before Open, so the shop is prepared before it shows.
  if (auto* shop = dynamic_cast<ViewModels::ShopViewModel*>(popup)) {
    shop->Model().CanWatchAds = ControlsRewardedReady();
    shop->Model().Initialize();
  }
  SetTopBarShowMoney(true);
  popup->Open({});
}

// True means that the loot box screen has taken onContinue as its close action. False means that
// nothing was opened and onContinue has not run, so going on is left to the caller.
bool UIManager::CheckAndShowLootBoxPopup(std::int32_t level, engine::Callback<> onContinue) {
  const Managers::LootBoxManager* boxes = Managers::LootBoxManager::Instance();
  UIModule* module = Module();
  auto* screen = module != nullptr ? module->GetByModel<Models::LootBoxModel>() : nullptr;
  if (boxes == nullptr || screen == nullptr) return false;
  Managers::LootBoxProgress progress = boxes->GetLootBoxProgress(level);
  // If this level moves progress from 0.4 to 0.6 while an older box is owed, the owed box is shown
  // at 1 and 1 instead. A box that fills at this very level takes precedence over the owed one.
  if (Models::LootBoxData* owed = boxes->OwedLootBox(level); owed != nullptr && !progress.Full()) {
    // A box whose collection could not be stored at an earlier win: offered full.
    progress = {1.0f, 1.0f, owed};
  }
  if (progress.lootBox == nullptr) return false;
  screen->SetCloseAction(std::move(onContinue));
  SetTopBarShowMoney(true);
  auto open = engine::Callback<>::Owned(this, [this, progress] {
    SetTopBarShowMoney(true);
    Models::LootBoxModel::LootBox(progress.previous, progress.current, progress.lootBox);
  });
  auto* victory = module->GetByModel<Models::VictoryModel>();
  // A victory popup still on screen is closed first, and the loot box opens as that closing's
  // callback. The lambda copies progress because this method may have returned by then.
  if (victory != nullptr && victory->IsBound()) {
    victory->Close(open);
  } else {
    open.Invoke();
  }
  return true;
}

void UIManager::ShowShopOnTop() {
  // Read by OnViewModelActivated: while set, an opening popup neither closes the current one nor
  // takes its place as currentViewModel. It is cleared right after the call, so later popups
  // replace each other as usual.
  openOnTop = true;
  ShowShopPopup(engine::Callback<>::Owned(this, [this] {
    if (IsPopupActive<ViewModels::VictoryViewModel>() || IsPopupActive("LootBoxViewModel")) {
      SetTopBarShowMoney(true);
    }
  }));
  openOnTop = false;
}

void UIManager::ShowLeaderBoard(engine::Callback<> onPopupClosed) {
  ViewModel<>* popup = Popup("LeaderBoardViewModel");
  if (popup == nullptr) return;
  popup->SetCloseAction(std::move(onPopupClosed));
  // Popup has found a screen, so Module() cannot be null here. The board's data is initialized
  // before Open and its animation started after it.
  if (auto* board = Module()->GetModel<Models::LeaderBoardModel>()) board->Initialize();
  popup->Open({});
  if (auto* board = Module()->Get<ViewModels::LeaderBoardViewModel>()) board->ShowWithAnim();
}

void UIManager::ShowMap(engine::Callback<> onContinueClicked) {
  // The map view is optional: without it the music, the top bar and the offers are still handled.
  // HideMap turns the music and the level indicator back.
  if (!_mapView) {
    Extensions::EngineExtensions::LogWarning(*this, "has no level map");
  } else {
    _mapView->Object().SetActive(true);
    _mapView->Initialize(PlayerData::LastPlayedLevel(), std::move(onContinueClicked));
  }
  Behaviours::MusicSettings::ShowMapMusic(true);
  if (Models::TopBarModel* topBar = TopBar()) {
    topBar->LevelIndicatorVisible = false;
    // The map shows the coins the player has to spend in its shop.
    topBar->ShowMoney = true;
  }
  QueueMapOffers();
}

void UIManager::HideMap() {
  if (_mapView) _mapView->Object().SetActive(false);
  mapOffers_.clear();
  // An open offer keeps its state, since its close action sets Idle itself and finds the queue
  // empty. For a delayed one, the timer still fires, but OpenOffer ends at once on an empty queue.
  if (offerState_ != OfferState::Open) offerState_ = OfferState::Idle;
  Behaviours::MusicSettings::ShowMapMusic(false);
  UIModule* module = Module();
  auto* topBar = module != nullptr ? module->GetByModel<Models::TopBarModel>() : nullptr;
  if (topBar == nullptr) return;
  topBar->Model().LevelIndicatorVisible = true;
  topBar->Model().Level = engine::SaturatingAdd(PlayerData::LastPlayedLevel(), 1);
  topBar->Open({});
}

void UIManager::ShowRateUsPopup(engine::Callback<> onPopupClosed) {
  ViewModel<>* popup = Popup("RateUsViewModel");
  if (popup == nullptr) return;
  popup->SetCloseAction(std::move(onPopupClosed));
  popup->Open({});
}

void UIManager::DailyRewardPopupOpen(engine::Callback<> onPopupClosed) {
  (void)onPopupClosed;  // the daily reward closes itself
  ViewModel<>* popup = Popup("DailyRewardViewModel");
  auto* model = Module()->GetModel<Models::DailyRewardModel>();
  if (popup == nullptr || model == nullptr) return;
  engine::Log::Infof("daily reward: played day {}", model->playedDay());
  // Only while there is a day to offer: never an empty calendar.
  if (model->CanOpen()) {
    popup->Open({});
  } else {
    model->Close();
  }
}

void UIManager::CrossPromoLargeWinOpen(engine::Callback<> onPopupClosed) {
  ViewModel<>* popup = Popup("CrossPromoViewModel");
  if (popup == nullptr) return;
  popup->SetCloseAction(std::move(onPopupClosed));
  // The slots are picked afresh just before every opening.
  engine::Ref<ViewModel<>> target(popup);
  // OpenLater runs this just before Open. If the popup has gone, target.Get() is null, the cast of
  // a null pointer is null too, and no slots are picked.
  OpenLater(1.0f, popup, [target] {
    if (auto* cross = dynamic_cast<ViewModels::CrossPromoViewModel*>(target.Get())) {
      cross->InitializeCrossPromo();
    }
  });
}

void UIManager::ToggleNoInternetConnectionPopup(bool value) {
  ViewModel<>* popup = Popup(kNoInternetPopup);
  if (popup == nullptr) return;
  const Veldmark::Core::View* view = popup->GetView();
  // A popup without a view counts as closed. Comparing with the wanted state makes a repeated call
  // with the same value do nothing.
  const bool opened = view != nullptr && view->IsActive();
  if (value && !opened) {
    popup->Open({});
  } else if (!value && opened) {
    popup->Close({});
  }
}

// --- The top bar's head-shot distance label -------------------------------------

namespace {

Views::TopBarView* TopBarView() {
  UIModule* module = Module();
  auto* topBar = module != nullptr ? module->Get<ViewModels::TopBarViewModel>() : nullptr;
  return topBar != nullptr ? topBar->view.Get() : nullptr;
}

}  // namespace

void UIManager::ShowHeadDistanceIndicator(const std::string& text) const {
  if (Views::TopBarView* view = TopBarView()) view->ShowHeadDistanceIndicator(text);
}

void UIManager::HideHeadDistanceIndicator() const {
  if (Views::TopBarView* view = TopBarView()) view->HideHeadDistanceIndicator();
}

// --- Popups offered on the map after a win ------------------------------------

void UIManager::QueueMapOffers() {
  // Offers left from an earlier visit are dropped. The order of the checks below is the order of
  // showing: rank-up, rate-us, cross-promotion, each queued only if its screen exists.
  mapOffers_.clear();
  const Managers::RankManager* ranks = Managers::RankManager::Instance();
  const Models::RankItem* previous = nullptr;
  const Models::RankItem* next = nullptr;
  if (ranks != nullptr && Module() != nullptr && Module()->Has("RankUpViewModel") &&
      ranks->TryGetRankProgress(PlayerData::LastPlayedLevel(), previous, next)) {
    mapOffers_.push_back(MapOffer::RankUp);
  }
  const std::int32_t won = PlayerData::LastPlayedLevel();
  const bool rateUsLevel =
      std::find(kRateUsLevels.begin(), kRateUsLevels.end(), won) != kRateUsLevels.end();
  if (rateUsLevel && !PlayerData::RatedUs() && Module() != nullptr &&
      Module()->Has("RateUsViewModel")) {
    mapOffers_.push_back(MapOffer::RateUs);
  }
  auto* cross = Module() != nullptr ? Module()->Get<ViewModels::CrossPromoViewModel>() : nullptr;
  // The test for more than 0 matters because 0 % n is 0, which would offer a promotion before any
  // level is played. With an interval of 5, levels 5 and 10 would qualify.
  if (won > 0 && won % kCrossPromoEvery == 0 && cross != nullptr && cross->HasPromotionToShow()) {
    mapOffers_.push_back(MapOffer::CrossPromo);
  }
  OfferNext();
}

void UIManager::OfferNext() {
  // A timer starts from Idle alone. In Delayed or Waiting the next step is already due, and in
  // Open the close action goes on with whatever the queue then holds.
  if (offerState_ != OfferState::Idle || mapOffers_.empty()) return;
  offerState_ = OfferState::Delayed;
  DelayedInvoke(kMapOfferDelay, engine::Callback<>::Owned(this, [this] { OpenOffer(); }));
}

void UIManager::OpenOffer() {
  // Offers belong to the map: none once its continue has been pressed.
  const bool onMap = _mapView && _mapView->Object().ActiveInHierarchy() &&
                     static_cast<bool>(_mapView->continueCallback);
  if (mapOffers_.empty() || !onMap) {
    mapOffers_.clear();
    offerState_ = OfferState::Idle;
    return;
  }
  // A popup the player opened is waited for: the bookkeeping calls again
  // when the last active popup has closed.
  if (AnyPopupActive()) {
    offerState_ = OfferState::Waiting;
    return;
  }
  offerState_ = OfferState::Open;
  const MapOffer offer = mapOffers_.front();
  // Taken off the queue before it opens, so the close action sees just the offers that remain.
  // Popups missing from the scene invoke that action at once, and the shrinking queue ends the
  // chain.
  mapOffers_.erase(mapOffers_.begin());
  // The next offer follows as soon as this one has closed, so the map's
  // play button is not reached between two of them.
  engine::Callback<> closed = engine::Callback<>::Owned(this, [this] {
    // An empty queue ends in Idle. Otherwise OpenOffer is called directly, without a second
    // kMapOfferDelay, and repeats its checks, so pressing continue on the map still drops the
    // rest.
    offerState_ = OfferState::Idle;
    if (!mapOffers_.empty()) {
      offerState_ = OfferState::Delayed;
      OpenOffer();
    }
  });
  switch (offer) {
    case MapOffer::RankUp: {
      ViewModel<>* popup = Popup("RankUpViewModel");
      if (popup == nullptr) {
        closed.Invoke();
        return;
      }
      popup->SetCloseAction(std::move(closed));
      Gameplay().SetShowDistance(false);
      HideHeadDistanceIndicator();
      popup->Open({});
      break;
    }
    case MapOffer::RateUs: {
      ViewModel<>* popup = Popup("RateUsViewModel");
      if (popup == nullptr) {
        closed.Invoke();
        return;
      }
      // The rate-us popup's own close only runs its close action: the
      // action closes it, and the queue goes on once it has closed.
      engine::Ref<ViewModel<>> target(popup);
      popup->SetCloseAction(engine::Callback<>::Owned(this, [target, closed] {
        if (target) target->Close(closed);
      }));
      popup->Open({});
      break;
    }
    case MapOffer::CrossPromo: {
      auto* cross = Module() != nullptr ? Module()->Get<ViewModels::CrossPromoViewModel>() : nullptr;
      if (cross == nullptr) {
        closed.Invoke();
        return;
      }
      cross->SetCloseAction(std::move(closed));
      cross->InitializeCrossPromo();
      cross->Open({});
      break;
    }
  }
}

// --- Bookkeeping ---------------------------------------------------------------

bool UIManager::IsMainPopup(std::string_view typeName) {
  return std::find(kMainPopups.begin(), kMainPopups.end(), typeName) != kMainPopups.end();
}

void UIManager::OnViewModelActivated(ViewModel<>& viewModel) {
  const std::string_view type = viewModel.TypeName();
  if (IsMainPopup(type)) {
    Veldmark::Core::Utilities::Print(this, "opens " + std::string(type));
    // The new popup is entered before the current one is closed. The list thus never runs empty
    // during the change, which would resume the game and start a waiting offer. The check keeps
    // each name in the list once.
    if (!IsPopupActive(type)) activePopups.emplace_back(type);
    if (!openOnTop) {
      ViewModel<>* current = currentViewModel.Get();
      if (current != nullptr && current != &viewModel) current->Close({});
      currentViewModel = &viewModel;
    }
  } else if (type == kNoInternetPopup) {
    if (!IsPopupActive(type)) activePopups.emplace_back(type);
  }
  RefreshSettingsButton();
  // Looks at the list, not at the screen that opened: an untracked screen pauses nothing by
  // itself.
  if (!activePopups.empty()) {
    Gameplay().SetPaused(true);
  }
}

void UIManager::OnViewModelDeactivated(ViewModel<>& viewModel) {
  const std::string_view type = viewModel.TypeName();
  // Screens that are not in the list leave the pause, the settings button and the offers
  // untouched.
  if (!IsPopupActive(type)) return;
  Veldmark::Core::Utilities::Print(this, "closed " + std::string(type));
  std::erase(activePopups, type);
  RefreshSettingsButton();
  // With two popups open, closing the first leaves the offer waiting; only the last closing starts
  // the delay. Setting Delayed first keeps a further closing from starting a second timer.
  if (activePopups.empty() && offerState_ == OfferState::Waiting) {
    // The offer waited for the player's own popup: it comes after a delay.
    offerState_ = OfferState::Delayed;
    DelayedInvoke(kMapOfferDelay, engine::Callback<>::Owned(this, [this] { OpenOffer(); }));
  }
  // An empty list is not enough to resume: a popup may close while the window is hidden or out of
  // focus.
  if (!ShouldPause()) {
    Gameplay().SetPaused(false);
  }
}

// Each of the three reasons holds the pause alone. If the focus returns while a popup is open,
// appUnfocused_ turns false but the list is not empty, so the game stays paused.
bool UIManager::ShouldPause() const {
  return !activePopups.empty() || appHidden_ || appUnfocused_;
}

void UIManager::RefreshSettingsButton() const {
  if (Models::TopBarModel* topBar = TopBar()) {
    // The settings popup does not disable its own button; another main popup does.
    topBar->SettingsButtonInteractable = !MainPopupActiveBesides<ViewModels::SettingsViewModel>();
  }
}

void UIManager::OnAppPaused(bool paused) {
  Veldmark::Core::Utilities::Print(this, paused ? "the window is hidden" : "the window is shown");
  // Stored before ShouldPause reads it; the other way round, the pause would follow the previous
  // state.
  appHidden_ = paused;
  Gameplay().SetPaused(ShouldPause());
}

void UIManager::OnFocus(bool focused) {
  Veldmark::Core::Utilities::Print(
      this, focused ? "the window has the focus" : "the window lost the focus");
  // Kept inverted, so that true is a reason to pause, as with appHidden_.
  appUnfocused_ = !focused;
  Gameplay().SetPaused(ShouldPause());
}

}  // namespace Managers
