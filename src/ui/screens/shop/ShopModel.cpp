/*
 * Drives the shop popup from opening to closing. Initialize fills SelectedPage and CurrentState;
 * from then on a page change rebuilds the state through PageState, and a state change that focuses
 * an owned item selects it through ShopManager. Buying with coins and earning by ads end alike:
 * the item is selected, ItemUnlockedAndSelected is raised and the view model, if bound, is told to
 * refresh. Locked is set for the length of an ad and released by whichever callback ends it.
 */
#include "ui/screens/shop/ShopModel.h"

#include "catalogue/ItemData.h"
#include "persistence/PlayerData.h"
#include "ui/framework/IGameplay.h"
#include "ui/framework/UIModule.h"
#include "ui/screens/shop/ShopManager.h"
#include "ui/screens/shop/ShopViewModel.h"
#include "ui/screens/showanim/ShowAnimViewModel.h"
#include "ui/screens/topbar/TopBarModel.h"

namespace Models {

using Enumerations::ShopItemCategory;
using Managers::ShopManager;

ViewModels::ShopViewModel* ShopModel::ViewModel() {
  Veldmark::Core::UIModule* module = Veldmark::Core::UIModule::Instance();
  auto* vm = module != nullptr ? module->Get<ViewModels::ShopViewModel>() : nullptr;
  // An unbound view model counts as absent, so callers never refresh or close a popup that is not
  // open.
  return vm != nullptr && vm->IsBound() ? vm : nullptr;
}

ShopPageState ShopModel::PageState(ShopItemCategory page) {
  ShopPageState state;
  ShopManager* shop = ShopManager::Instance();
  if (shop == nullptr) return state;
  state.items = shop->Search([page](const ShopItemModel& e) { return e.Category() == page; });
  const ShopItemModel* focus = shop->GetSelectedItem(page);
  // The stored id may lead to no entry or to one of another category; the first entry then takes
  // the focus, and an empty page leaves the id empty.
  if (focus == nullptr || focus->Category() != page) {
    focus = state.items.empty() ? nullptr : state.items.front();
  }
  if (focus != nullptr && focus->Item() != nullptr) state.selectedItemId = focus->Item()->id;
  return state;
}

void ShopModel::Initialize() {
  // Drops what an earlier opening may have left, so that the reactions are not connected twice.
  subscriptions_.Clear();
  Locked = false;
  if (auto* module = Veldmark::Core::UIModule::Instance()) {
    // Remembered now so that Close can put back the value from before the opening.
    if (auto* topBar = module->GetModel<TopBarModel>()) moneyShownBefore_ = topBar->ShowMoney;
  }
  subscriptions_ += SelectedPage.Connect(engine::Callback<bool, const ShopItemCategory&>(
      [this](bool init, const ShopItemCategory& p) { OnSelectedPageSetOrUpdated(init, p); }));
  subscriptions_ += CurrentState.Connect(engine::Callback<bool, const ShopPageState&>(
      [this](bool init, const ShopPageState& state) { OnCurrentPageSetOrChanged(init, state); }));
  // Every opening starts on the rifles, focused on the selected rifle.
  SelectedPage = ShopItemCategory::SniperGun;
  // Set directly, so the list is fresh even if assigning the page raises no change.
  CurrentState = PageState(ShopItemCategory::SniperGun);
}

void ShopModel::Dispose() {
  subscriptions_.Clear();
}

ShopItemModel* ShopModel::Focused() const {
  for (ShopItemModel* entry : CurrentState.Value().items) {
    if (entry->Item() != nullptr && entry->Item()->id == CurrentState.Value().selectedItemId) {
      return entry;
    }
  }
  return nullptr;
}

bool ShopModel::CanUnlock() const {
  ShopManager* shop = ShopManager::Instance();
  return shop != nullptr && shop->CanCoverCost(CurrentState.Value().selectedItemId);
}

void ShopModel::OnSelectedPageSetOrUpdated(bool init, ShopItemCategory page) {
  // The init call only reports the value present at connection; reacting to it would rebuild the
  // state before the opening has set its page.
  if (init) return;
  CurrentState = PageState(page);
}

void ShopModel::OnCurrentPageSetOrChanged(bool init, const ShopPageState& state) {
  if (init) return;
  ShopManager* shop = ShopManager::Instance();
  if (shop != nullptr && shop->IsUnlocked(state.selectedItemId)) {
    // Browsing onto an owned item selects it.
    shop->SetSelected(SelectedPage, state.selectedItemId);
  }
}

void ShopModel::BuyButton() {
  UnlockItem();
}

bool ShopModel::UnlockItem() {
  ShopManager* shop = ShopManager::Instance();
  if (shop == nullptr) return false;
  auto [bought, entry] = shop->BuyItem(CurrentState.Value().selectedItemId);
  // A refused purchase can still come with an entry, so the flag decides.
  if (!bought || entry == nullptr) return false;
  shop->SetSelected(entry->Category(), entry->Item()->id);
  ItemUnlockedAndSelected.Invoke();
  if (ViewModels::ShopViewModel* vm = ViewModel()) {
    // Buying does not write CurrentState, so the view model has to be told directly that the item
    // is now owned.
    vm->UpdateItemList(false, CurrentState.Value().items);
    vm->UpdateSelectedItem(true, entry->Item()->id);
  }
  if (auto* module = Veldmark::Core::UIModule::Instance()) {
    if (auto* show = module->Get<ViewModels::ShowAnimViewModel>()) show->Open({});
  }
  return true;
}

void ShopModel::UnlockItemWithAd() {
  Locked = true;
  Managers::Gameplay().ShowRewardedVideo(engine::Callback<>([this] { OnAdWatched(); }),
                                         engine::Callback<>([this] { Locked = false; }));
}

void ShopModel::OnAdWatched() {
  ShopManager* shop = ShopManager::Instance();
  // The item credited is the one focused when the ad ends, since the request carries no id. The
  // copy stays valid if a listener below changes the state.
  const std::string id = CurrentState.Value().selectedItemId;
  ShopItemModel* entry = shop != nullptr ? shop->Find(id) : nullptr;
  if (entry == nullptr || entry->Item() == nullptr) {
    Locked = false;
    return;
  }
  const std::int32_t needed = entry->Item()->rewardValue;
  // The count stops at the needed number: with a rewardValue of 3, the third ad takes it from 2 to
  // 3 and unlocks the item.
  if (entry->RewardAdCount() < needed) entry->SetRewardAdCount(entry->RewardAdCount() + 1);
  if (entry->RewardAdCount() >= needed) {
    // Guards against adding a second copy of an item already owned.
    if (!shop->IsUnlocked(id)) shop->UnlockItem(id);
    shop->SetSelected(SelectedPage, id);
    ItemUnlockedAndSelected.Invoke();
  }
  // The ad is over either way: the screen is free again, whether or not the
  // ad controls also report the closing as a failure.
  Locked = false;
  if (ViewModels::ShopViewModel* vm = ViewModel()) {
    vm->UpdateItemList(false, CurrentState.Value().items);
    vm->UpdateSelectedItem(true, CurrentState.Value().selectedItemId);
  }
}

void ShopModel::Close() {
  Managers::Gameplay().InitializePlayer();
  Dispose();
  ViewModels::ShopViewModel* vm = ViewModel();
  if (vm == nullptr) return;
  vm->Close(engine::Callback<>([this] {
    if (auto* module = Veldmark::Core::UIModule::Instance()) {
      // The coin counter as it was before the shop opened (in a mission it
      // stays, with its shop button).
      if (auto* topBar = module->GetModel<TopBarModel>()) topBar->ShowMoney = moneyShownBefore_;
    }
    // Taken out and cleared before it runs, so it runs once, and an action that sets a new close
    // action does not have it wiped.
    engine::Callback<> action = std::move(customCloseAction);
    customCloseAction = {};
    action.Invoke();
  }));
}

}  // namespace Models
