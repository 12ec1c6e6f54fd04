#pragma once
// The shop popup's model: which page is shown, the entries of that page and
// the focused one, whether the screen is locked (an ad playing, or pulled
// back after a scroll past an end) and whether ads can be watched; and the
// buttons' actions.
//
//   SelectedPage  the page (rifles or armour). Changing it lists the page's
//                 entries (ShopManager::Search) and focuses the page's
//                 selected item, or its first entry when the stored id is
//                 not on the page.
//   CurrentState  the page's entries and the focused id. Focusing an owned
//                 item selects it at once (ShopManager::SetSelected).
//   Locked, CanWatchAds
//
// BuyButton buys the focused item with coins (ShopManager::BuyItem, one
// store step) and selects it; UnlockItemWithAd asks for a rewarded ad and
// counts it towards the item's rewardValue, unlocking and selecting the item
// at the last one. The count lives in memory only. Close re-applies the
// selection to the level, closes the popup, puts the top bar's coin counter
// back as it was before the opening and then runs the close action.
//
// Initialize and Dispose bracket each opening. The model's own reactions
// are subscribed in Initialize, before the view model's (Bind), so the model
// reacts first. Main thread only.

#include <string>
#include <vector>

#include "catalogue/ShopItemCategory.h"
#include "catalogue/ShopItemModel.h"
#include "core/Subject.h"
#include "core/Subscription.h"
#include "engine/core/Callback.h"

namespace ViewModels {
class ShopViewModel;
}  // namespace ViewModels

namespace Models {

struct ShopPageState {
  std::vector<ShopItemModel*> items;
  std::string selectedItemId;
  bool operator==(const ShopPageState&) const = default;
};

class ShopModel {
 public:
  Veldmark::Core::Subject<bool> Locked{false};
  Veldmark::Core::Subject<Enumerations::ShopItemCategory> SelectedPage{
      Enumerations::ShopItemCategory::SniperGun};
  Veldmark::Core::Subject<ShopPageState> CurrentState;
  Veldmark::Core::Subject<bool> CanWatchAds{false};
  // Raised after an item was bought or unlocked and then selected.
  engine::CallbackList<> ItemUnlockedAndSelected;
  engine::Callback<> customCloseAction;

  void Initialize();
  void Dispose();

  // The focused entry, or null.
  ShopItemModel* Focused() const;
  // The coins cover the focused item and it is revealed.
  bool CanUnlock() const;

  void BuyButton();
  // The purchase itself; true when the item was bought and selected.
  bool UnlockItem();
  void UnlockItemWithAd();
  void Close();

  // The page's entries and the entry to focus: the page's selected item, or
  // its first entry.
  static ShopPageState PageState(Enumerations::ShopItemCategory page);

 private:
  void OnSelectedPageSetOrUpdated(bool init, Enumerations::ShopItemCategory page);
  void OnCurrentPageSetOrChanged(bool init, const ShopPageState& state);
  void OnAdWatched();
  static ViewModels::ShopViewModel* ViewModel();

  Veldmark::Core::SubscriptionSet subscriptions_;
  bool moneyShownBefore_ = false;
};

}  // namespace Models
