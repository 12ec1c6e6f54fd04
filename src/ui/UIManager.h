#pragma once
// The game scene's interface manager: sets up the scene's screens, opens
// each popup with the data and close action it needs, runs the full-screen
// fade between missions, and keeps the list of popups that are active.
//
// That list decides two things:
// - the game is paused (IGameplay::SetPaused: time scale pause factor 0)
//   from the moment the first popup starts opening until the last active one
//   has finished closing;
// - only one main popup is open at a time: opening one closes the one opened
//   before (its close action runs when its close animation ends), except the
//   shop opened with ShowShopOnTop, which opens over it.
// Main popups are told by their view model's type name (ShopViewModel,
// DefeatViewModel, VictoryViewModel, LootBoxViewModel, SettingsViewModel,
// RateUsViewModel, CrossPromoViewModel, RankUpViewModel,
// DailyRewardViewModel, LeaderBoardViewModel); the no-internet popup
// (NoInternetConnectionViewModel) is active but not exclusive; other screens
// (the top bar) are not tracked.
//
// A popup operation whose screen the scene does not have logs a warning and
// does nothing else, so nothing pauses the game without a way out.
//
// The game is paused in the same way while the window is hidden (minimised)
// or has lost its focus (OnAppPaused, OnFocus), and goes on when it is back
// unless a popup is active. While a main popup other than the settings is
// active the top bar's settings button shows disabled.
//
// Times: fades and delays run on real time, so they go on while the game is
// paused or slowed. Delays and fades belong to this object: they end with it.
//
// A SingletonBehaviour; main thread only. Sections of the source: set-up,
// fades, delayed actions, popups, active-popup bookkeeping.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/SingletonBehaviour.h"
#include "engine/core/Callback.h"
#include "engine/tween/TweenHandle.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/routines/Routine.h"
#include "ui/framework/ViewModel.h"

namespace engine {
template <typename T>
class ComponentType;
class SceneObject;
namespace ui {
class OpacityGroup;
class UiRect;
}  // namespace ui
}  // namespace engine

namespace Views {
class MapView;
}  // namespace Views

namespace Managers {

class UIManager final : public Veldmark::Core::SingletonBehaviour<UIManager> {
 public:
  static void Describe(engine::ComponentType<UIManager>& type);

  // The popups that are exclusive of each other. The leaderboard is one
  // too: opened from the map like the daily reward, it is waited for by
  // the popups offered after a win and pauses like any other.
  static constexpr std::array<std::string_view, 10> kMainPopups = {
      "ShopViewModel",       "DefeatViewModel",   "VictoryViewModel",
      "LootBoxViewModel",    "SettingsViewModel", "RateUsViewModel",
      "CrossPromoViewModel", "RankUpViewModel",   "DailyRewardViewModel",
      "LeaderBoardViewModel"};
  static constexpr std::string_view kNoInternetPopup = "NoInternetConnectionViewModel";

  // --- Designer-set ------------------------------------------------------
  engine::Ref<engine::ui::OpacityGroup> _fade;
  engine::Ref<Views::MapView> _mapView;
  engine::Ref<engine::ui::UiRect> InGamePanel;
  engine::Ref<engine::SceneObject> crossHair;

  // --- State ---------------------------------------------------------------
  engine::Ref<Veldmark::Core::ViewModel<>> currentViewModel;
  // Type names of the active popups, no duplicates, in activation order.
  std::vector<std::string> activePopups;
  bool openOnTop = false;

  // --- Set-up ----------------------------------------------------------------
  // Registers and hides every screen of the game scene's module, gives every
  // interface button its tap, and opens the top bar with the coins and level.
  void InitializeUi();
  bool AnyPopupActive() const { return !activePopups.empty(); }
  // Popups by their view model's type (the form to use wherever the type
  // exists), or by its type name.
  template <typename TViewModel>
  bool IsPopupActive() const {
    return IsPopupActive(engine::TypeNameOf<TViewModel>());
  }
  bool IsPopupActive(std::string_view typeName) const;
  // A main popup other than one of type TViewModel (or named `typeName`) is
  // active.
  template <typename TViewModel>
  bool MainPopupActiveBesides() const {
    return MainPopupActiveBesides(engine::TypeNameOf<TViewModel>());
  }
  bool MainPopupActiveBesides(std::string_view typeName) const;

  // --- Fades (the overlay's opacity) ----------------------------------------
  // To opaque over `duration` after `delay`; nothing (no callback, an empty
  // handle) when it already is. The handle lets a routine await the fade.
  engine::TweenHandle FadeIn(engine::Callback<> onStart, engine::Callback<> onComplete,
                             float duration, float delay = 0.0f);
  // To transparent, then the overlay hidden and onComplete; nothing (no
  // callback, an empty handle) when it already is.
  engine::TweenHandle FadeOut(engine::Callback<> onStart, engine::Callback<> onComplete,
                              float duration, float delay = 0.0f);

  // --- Delayed actions --------------------------------------------------------
  // Runs `callback` after `delay` real seconds (unless this object goes).
  void DelayedInvoke(float delay, engine::Callback<> callback);

  // --- Popups ------------------------------------------------------------------
  void ShowVictoryPopup(std::int32_t earnedMoney, engine::Callback<> onPopupClosed, bool immediate);
  void ShowRankUpPopup(engine::Callback<> onPopupClosed, bool immediate);
  void ShowDefeatPopup(engine::Callback<> onPopupClosed, bool immediate);
  // At once and without a close action; `o` (the sender) is not used.
  void ShowDefeatPopup(const engine::EngineObject* o);
  void ShowShopPopup(engine::Callback<> onClosed);
  // After a won level at `level` (the advanced number): when it has a loot
  // box to show, closes the victory popup and, once it has closed, opens the
  // loot-box screen (the coins shown at once and again then), whose continue
  // runs `onContinue` behind the fade; true. Otherwise false, nothing done.
  bool CheckAndShowLootBoxPopup(std::int32_t level, engine::Callback<> onContinue);
  void ShowShopOnTop();
  void ShowLeaderBoard(engine::Callback<> onPopupClosed);
  // Shows and initializes the map; the top bar hides its mission labels and
  // slides its coins in.
  // The map is shown after a won level: the popups offered after a win are
  // queued (see MapOffer).
  void ShowMap(engine::Callback<> onContinueClicked);
  void HideMap();
  void ShowRateUsPopup(engine::Callback<> onPopupClosed);
  void DailyRewardPopupOpen(engine::Callback<> onPopupClosed);
  void CrossPromoLargeWinOpen(engine::Callback<> onPopupClosed);
  // Opens the no-internet popup (true) or closes it (false), only when it is
  // not already in that state.
  void ToggleNoInternetConnectionPopup(bool value);

  // --- The top bar's head-shot distance label -----------------------------------
  // Shows the label with `text` (the shot-distance display); hidden again
  // when a result popup opens. Nothing when the scene has no top bar.
  void ShowHeadDistanceIndicator(const std::string& text) const;
  void HideHeadDistanceIndicator() const;

  // --- Bookkeeping (the framework's Activated / Deactivated) ------------------
  void OnViewModelActivated(Veldmark::Core::ViewModel<>& viewModel);
  void OnViewModelDeactivated(Veldmark::Core::ViewModel<>& viewModel);

  static bool IsMainPopup(std::string_view typeName);

  // --- Popups offered on the map after a win ----------------------------------
  // Opened one at a time, in this order, each as soon as the one before has
  // closed (the first kMapOfferDelay after the map shows) and never while
  // another popup is active (one the player opened from the map is waited
  // for, then kMapOfferDelay more), and only while the map waits for its
  // continue. With the level reached (LastPlayedLevel, the number of won
  // levels):
  // - RankUp when it starts a new rank of the ladder;
  // - RateUs on the 5th, 15th and 30th won level until the player has rated
  //   (PlayerData::RatedUs);
  // - CrossPromo on every 10th won level while the large slot has a
  //   promotion neither followed nor shown before.
  enum class MapOffer { RankUp, RateUs, CrossPromo };
  static constexpr std::array<std::int32_t, 3> kRateUsLevels = {5, 15, 30};
  static constexpr std::int32_t kCrossPromoEvery = 10;
  static constexpr float kMapOfferDelay = 1.5f;
  const std::vector<MapOffer>& PendingMapOffers() const { return mapOffers_; }

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
  // A hidden (minimised) or unfocused window pauses the game as a popup
  // does; it goes on when the window is back and no popup is active.
  void OnAppPaused(bool paused) override;
  void OnFocus(bool focused) override;

 private:
  // The registered screen of that type name, or null with a warning.
  Veldmark::Core::ViewModel<>* Popup(std::string_view typeName) const;
  void OpenLater(float delay, Veldmark::Core::ViewModel<>* popup, engine::Callback<> before);
  void SetTopBarShowMoney(bool value) const;
  void SaveLeagueData(std::int32_t xp) const;
  float FadeAlpha() const;
  bool ShouldPause() const;
  // The top bar's settings button pressable only while no other main popup is.
  void RefreshSettingsButton() const;

  void QueueMapOffers();
  void OfferNext();
  void OpenOffer();

  // Where the queue stands: nothing to do, the next offer's delay runs, it
  // waits for the player's popup to close, or it is open.
  enum class OfferState { Idle, Delayed, Waiting, Open };
  std::vector<MapOffer> mapOffers_;
  OfferState offerState_ = OfferState::Idle;
  bool appHidden_ = false;
  bool appUnfocused_ = false;
};

}  // namespace Managers
