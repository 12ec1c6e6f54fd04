#pragma once
// Gameplay's one door into the screens: everything the game in play tells or
// asks the interface (the top bar's clip, money, settings button and touch
// lines; the victory counters; the crosshair; the shot-distance indicator;
// the defeat model's bought continue; and, for the game manager, the mission
// popups, the fade and the level map). Nothing else in gameplay names a
// screen, a screen model or the interface manager.
//
// Interface() answers the links of the current world: the ones a test has
// installed with Install(), else the scene's own (SceneLinks). The scene's
// links find the interface manager and the screen module where they exist
// and do nothing (answer "none") where the scene lacks them, so a headless
// level plays on without screens. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/ShopItemCategory.h"
#include "catalogue/ShopItemModel.h"
#include "core/Visions.h"
#include "engine/core/Callback.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace Links {

class InterfaceLinks {
 public:
  virtual ~InterfaceLinks() = default;

  // --- The top bar -----------------------------------------------------------
  // Cartridges left in the magazine.
  virtual void SetClip(std::int32_t bullets) = 0;
  // The mounted weapon the level hands the player, by name, in place of the
  // clip; empty: the rifle's clip again.
  virtual void ShowMountedWeapon(const std::string& /*name*/) {}
  // The coin counter set to `coins` and slid in.
  virtual void ShowMoney(std::int32_t coins) = 0;
  virtual void SetSettingsButton(bool shown) = 0;
  // The aim's edge lines (left first, then right).
  virtual void SetTouchLines(bool left, bool right) = 0;

  // --- The victory counters --------------------------------------------------
  // HeadMoney + `amount`, saturating.
  virtual void AddHeadMoney(std::int32_t amount) = 0;
  // ExMoney + `amount`, saturating.
  virtual void AddExMoney(std::int32_t amount) = 0;
  // The level's earned money so far, or none without a victory model.
  virtual std::optional<std::int32_t> EarnedMoney() = 0;
  // All four counters back to 0.
  virtual void ClearVictoryCounters() = 0;

  // --- The crosshair and the shot-distance indicator --------------------------
  virtual void SetCrossHairShown(bool shown) = 0;
  // The crosshair's object and the in-game panel's (a tutorial's parent), or
  // null without an interface.
  virtual engine::SceneObject* CrossHair() { return nullptr; }
  virtual engine::SceneObject* InGamePanel() { return nullptr; }
  virtual void ShowHeadDistance(const std::string& text) = 0;
  virtual void HideHeadDistance() = 0;

  // --- The defeat model's continue ---------------------------------------------
  // True once a rewarded continue was bought for the replay.
  virtual bool ContinueBought() = 0;
  virtual void ClearContinue() = 0;

  // --- The mission screens (the game manager's) --------------------------------
  // The shop's and the interface's set-up, in that order.
  virtual void InitializeScreens() = 0;
  // True when the scene has an interface manager and a screen module.
  virtual bool HasScreens() = 0;
  virtual bool HasFade() = 0;
  virtual bool HasMap() = 0;
  // The interface manager pays `reward` as it opens the popup.
  virtual void ShowVictoryPopup(std::int32_t reward, engine::Callback<> onClosed, bool bonus) = 0;
  virtual void CloseVictoryPopup() = 0;
  // The loot box a win at `level` (the advanced number) fills, or still
  // owes, is collected: its item granted and its collection stored.
  virtual void CollectLootBox(std::int32_t level) = 0;
  // When the win at `level` has a loot box to show: the victory popup gives
  // way to the loot-box screen, whose continue runs `onContinue` behind an
  // opaque fade; true. False: nothing done.
  virtual bool ShowLootBoxPopup(std::int32_t level, engine::Callback<> onContinue) = 0;
  virtual void ShowDefeatPopup(engine::Callback<> onDone) = 0;
  virtual void CloseDefeatPopup() = 0;
  // Real-time fades to black (in) and back (out), for a routine to await
  // (engine/tween/WaitTween.h). An empty handle: no fade (none in the
  // scene, or the overlay is already there).
  virtual engine::TweenHandle FadeIn(float duration) = 0;
  virtual engine::TweenHandle FadeOut(float duration) = 0;
  virtual void ShowMap(engine::Callback<> onContinueClicked) = 0;
  virtual void HideMap() = 0;
  virtual void ShowNoInternetPopup(bool shown) = 0;
  // True while the interface manager lists an open popup.
  virtual bool AnyPopupActive() = 0;

  // --- The level's start -------------------------------------------------------
  // The shop's vision notice for a level of vision `levelVision`: the top
  // bar's notice, then the mode's light and sky.
  virtual void ItemVisionOnLevel(Enumerations::Visions levelVision) = 0;
  // The shop's entry of that item id, or null (no shop, or not in it).
  virtual const Models::ShopItemModel* ShopEntry(std::string_view itemId) = 0;
  // The shop unlocks the item and selects it in that category.
  virtual void UnlockAndSelect(Enumerations::ShopItemCategory category,
                               std::string_view itemId) = 0;
  // The picture drawn in the crosshair's masked image (the rifle's scope).
  virtual void SetScopePicture(const std::string& picture) = 0;

 protected:
  InterfaceLinks() = default;
  InterfaceLinks(const InterfaceLinks&) = default;
  InterfaceLinks& operator=(const InterfaceLinks&) = default;
};

// The links of the current world (installed, else the scene's own).
InterfaceLinks& Interface();

// Puts `links` in place of the scene's own for `world`, for as long as the
// world lives (tests: a recording version). A second call replaces the first.
void Install(engine::World& world, std::unique_ptr<InterfaceLinks> links);

}  // namespace Links
