/*
 * Ties the shop popup's view to its model: clicks and tab choices go to the model, and changes of
 * the model's values come back through watchers that redraw the view. A new CurrentState first
 * fits the pages to the items, then marks the focused item, its price and its stats, and last
 * dresses the preview; that order matters because the first step marks which items are revealed. A
 * finished swipe takes the opposite way and writes a new CurrentState. Pages and dots sit in two
 * lists that share the items' indices, and internalPageChange_ tells scrolls started here from the
 * player's own.
 */
#include "ui/screens/shop/ShopViewModel.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

#include "catalogue/ItemData.h"
#include "catalogue/WeaponItem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageSnap.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "persistence/PlayerData.h"
#include "services/ads/AdControls.h"
#include "ui/framework/DisplayFormat.h"
#include "ui/framework/IGameplay.h"
#include "ui/framework/PageIndicatorElement.h"
#include "ui/framework/UIModule.h"
#include "ui/framework/ViewParts.h"
#include "ui/screens/shop/ShopManager.h"
#include "ui/screens/topbar/TopBarModel.h"

namespace ViewModels {
namespace {

using Enumerations::ShopItemCategory;
using Managers::ShopManager;
using Models::ShopItemModel;
using Veldmark::Views::SetShown;

// A missing label is skipped, so callers need not test the designer's parts first.
void ShopLabel(const engine::Ref<engine::ui::Text>& ref, std::string text) {
  if (engine::ui::Text* t = ref.Get()) t->text = std::move(text);
}

// "+" and the difference, or " " when the difference prints as 0.
std::string StatDifference(std::string text) {
  // Works on the printed text, so "15" becomes "+15" and only the exact text "0" turns into a
  // blank.
  return text == "0" ? std::string(" ") : "+" + text;
}

}  // namespace

void ShopViewModel::Describe(engine::ComponentType<ShopViewModel>& type) {
  type.Field("view", &ShopViewModel::view);
}

// Updates the top bar's vision button and then the game's vision and lighting. The top bar is
// optional: without it the game part still runs.
void ShopViewModel::ItemVisionOnLevel(Enumerations::Visions levelVision) {
  Veldmark::Core::UIModule* module = Veldmark::Core::UIModule::Instance();
  Models::TopBarModel* topBar =
      module != nullptr ? module->GetModel<Models::TopBarModel>() : nullptr;
  switch (levelVision) {
    case Enumerations::Visions::TrijiconThermal:
      if (topBar != nullptr) {
        topBar->VisionButtonState = true;
        topBar->VisionText = std::string("THERMAL VISION ACTIVE");
      }
      break;
    case Enumerations::Visions::VulcanMGNight:
      if (topBar != nullptr) {
        topBar->VisionButtonState = true;
        topBar->VisionText = std::string("NIGHT VISION ACTIVE");
      }
      break;
    case Enumerations::Visions::Default:
    case Enumerations::Visions::NightDefaultMode:
      // Only the button's state is cleared; VisionText keeps its last value.
      if (topBar != nullptr) topBar->VisionButtonState = false;
      break;
    default:
      // Returns before the calls below, so an unlisted value changes neither the top bar nor the
      // game.
      return;  // not a vision mode
  }
  Managers::IGameplay& game = Managers::Gameplay();
  game.SetCurrentLevelVision(levelVision);
  game.ApplyVisionLighting(levelVision);
}

// Connects everything for one showing of the popup. Without a view nothing is connected.
void ShopViewModel::Bind() {
  Views::ShopView* v = view.Get();
  if (v == nullptr) return;
  Models::ShopModel& model = Model();
  Watch(model.Locked, [this](bool, const bool& locked) {
    if (Views::ShopView* sv = view.Get()) sv->ToggleScreenBlocker(locked);
  });
  // Tabs follow the model's page, not the click, so a page set from elsewhere lights the right tab
  // as well.
  Watch(model.SelectedPage, [this](bool, const ShopItemCategory& page) { ShowTabs(page); });
  Watch(model.CurrentState, [this](bool init, const Models::ShopPageState& state) {
    OnShopCurrentStateChanged(init, state);
  });
  Watch(model.CanWatchAds, [this](bool, const bool& can) {
    // Kept as a member because UpdateSelectedItem sets the ad button again for a locked item and
    // needs the latest answer.
    canWatchAds_ = can;
    Views::ShopView* sv = view.Get();
    if (sv == nullptr) return;
    if (engine::ui::Button* ad = sv->unlockWithAdButton.Get()) ad->SetInteractable(can);
    ShopLabel(sv->adButtonLabel, can ? "WATCH AD" : "NOT READY");
  });
  // The handler writes only the model; the CanWatchAds watcher above then updates the button and
  // its caption. Without an AdControls instance the view's object is passed instead.
  Listen(Controls::AdControls::Instance() != nullptr ? Controls::AdControls::Instance()->Object()
                                                     : v->Object(),
         Controls::AdControls::RewardedReadyStatusChanged,
         [this](bool ready) { Model().CanWatchAds = ready; });

  // Swipes, the previous and next buttons and scrolls started by UpdateSelectedItem all end in
  // this one handler.
  Listen(v->scroller, &engine::ui::PageSnap::onPageChanged,
         [this](int page) { OnSelectionChangeEnd(page); });
  OnClick(v->buyButton, [this] { Model().BuyButton(); });
  OnClick(v->unlockWithAdButton, [this] { Model().UnlockItemWithAd(); });
  OnClick(v->closeButton, [this] { Model().Close(); });
  OnClick(v->previousButton, [this] {
    Views::ShopView* sv = view.Get();
    // Leaves internalPageChange_ alone, so the page change counts as the player's and moves the
    // focus in OnSelectionChangeEnd.
    if (engine::ui::PageSnap* s = sv != nullptr ? sv->scroller.Get() : nullptr) {
      s->ScrollToPage(s->CurrentPage() - 1);
    }
  });
  OnClick(v->nextButton, [this] {
    Views::ShopView* sv = view.Get();
    if (engine::ui::PageSnap* s = sv != nullptr ? sv->scroller.Get() : nullptr) {
      s->ScrollToPage(s->CurrentPage() + 1);
    }
  });
  Listen(v->Object(), Views::ShopCategoryButton::TabSelected,
         [this](ShopItemCategory page) { OnCategorySelected(page); });
  // Redraws the price, buttons and stats for the item already focused, without waiting for
  // CurrentState to change.
  Listen(v->Object(), model.ItemUnlockedAndSelected,
         [this] { UpdateSelectedItem(false, Model().CurrentState.Value().selectedItemId); });

  engine::SceneObject* image = v->storePlayerImage.Get();
  const engine::SceneObject* place = v->storePlayerImagePos.Get();
  if (image != nullptr && place != nullptr) {
    // Copies a local position, so the figure lands on the marker only if both are placed relative
    // to the same parent frame. Unbind puts the figure back at its origin.
    image->GetTransform().SetLocalPosition(place->GetTransform().LocalPosition());
  }
  SetShown(v->storePlayerObject, true);
  // The stage starts dressed in the selection.
  if (ShopManager* shop = ShopManager::Instance()) {
    // Armour goes first and the rifle last, because both use the same preview picture and the last
    // call decides whether that picture or the painted layers are visible. If the rifle has no
    // rendered preview, the layers come back.
    if (const ShopItemModel* armour = shop->GetSelectedItem(ShopItemCategory::Armor)) {
      if (armour->Item() != nullptr) v->PreviewArmour(*armour->Item());
    }
    if (const ShopItemModel* rifle = shop->GetSelectedItem(ShopItemCategory::SniperGun)) {
      if (rifle->Item() != nullptr) v->PreviewRifle(*rifle->Item());
    }
  }
}

// Undoes the placing and showing of the stage done in Bind. The page and dot lists are left as
// they are, so UpdateItemList can reuse them.
void ShopViewModel::Unbind() {
  Views::ShopView* v = view.Get();
  if (v == nullptr) return;
  if (engine::SceneObject* image = v->storePlayerImage.Get()) {
    image->GetTransform().SetLocalPosition({0, 0, 0});
  }
  SetShown(v->storePlayerObject, false);
}

// Sets both tabs from the one page value, so at most one is lit; a category that is neither rifle
// nor armour lights none.
void ShopViewModel::ShowTabs(ShopItemCategory page) {
  Views::ShopView* v = view.Get();
  if (v == nullptr) return;
  if (auto* tab = v->rifleTab.Get())
    tab->SetSelectedWithoutNotify(page == ShopItemCategory::SniperGun);
  if (auto* tab = v->armourTab.Get())
    tab->SetSelectedWithoutNotify(page == ShopItemCategory::Armor);
}

void ShopViewModel::OnCategorySelected(ShopItemCategory category) {
  // Only the model is written; the tabs are redrawn through the SelectedPage watcher.
  Model().SelectedPage = category;
}

void ShopViewModel::OnShopCurrentStateChanged(bool init, const Models::ShopPageState& state) {
  // Must come first: it creates the pages and dots that UpdateSelectedItem addresses by index, and
  // sets the `consumable` mark that the price, the stats and Preview read.
  UpdateItemList(false, state.items);
  UpdateSelectedItem(init, state.selectedItemId);
  if (ShopItemModel* focused = Model().Focused()) Preview(*focused);
}

// Dresses the stage in the focused item. An unrevealed item leaves the stage as it was, so its
// look is not given away.
void ShopViewModel::Preview(const ShopItemModel& entry) {
  Views::ShopView* v = view.Get();
  const Models::ItemData* item = entry.Item();
  if (v == nullptr || item == nullptr || !item->consumable) return;  // not revealed
  // Every category other than SniperGun is previewed as armour.
  if (entry.Category() == ShopItemCategory::SniperGun) {
    v->PreviewRifle(*item);
  } else {
    v->PreviewArmour(*item);
  }
}

// Fits the pages to the entries in three steps: refill those that exist, add the missing ones,
// remove the surplus. Reuse keeps the order, so page i shows entry i.
void ShopViewModel::UpdateItemList(bool init, const std::vector<ShopItemModel*>& itemEntries) {
  (void)init;
  Views::ShopView* v = view.Get();
  if (v == nullptr) return;
  engine::ui::PageSnap* scroller = v->scroller.Get();
  const std::int32_t level = Managers::PlayerData::LastPlayedLevel();
  ShopManager* shop = ShopManager::Instance();
  auto show = [&](Views::ShopItemElement& element, ShopItemModel& entry) {
    // An entry with showLevelId 5 is a dummy while the last played level is 4, and is revealed at
    // 5.
    if (level < entry.showLevelId) {
      element.ShowDummy();
      return;
    }
    // Here `consumable` means revealed. It is stored on the item, which must exist for an entry
    // past its level, and is what Preview, UpdateSelectedItem and ItemStatsData test.
    entry.Item()->consumable = true;
    element.Set(entry, shop != nullptr && shop->IsUnlocked(entry.Item()->id));
  };
  // 1. The pages there are.
  const std::size_t reused = std::min(itemEntries.size(), elements_.size());
  for (std::size_t i = 0; i < reused; ++i) {
    if (Views::ShopItemElement* element = elements_[i].Get()) {
      show(*element, *itemEntries[i]);
      element->Object().SetActive(true);
    }
    // The dot list can hold empty references, so both the index and the reference are tested.
    if (i < indicators_.size() && indicators_[i]) indicators_[i]->Object().SetActive(true);
  }
  // 2. More pages as needed.
  bool created = false;
  for (std::size_t i = elements_.size(); i < itemEntries.size(); ++i) {
    engine::SceneObject* root = v->elementsRoot.Get();
    engine::SceneObject* page =
        root != nullptr ? v->shopEntryElementPrefab.Instantiate(*root) : nullptr;
    auto* element = page != nullptr ? page->GetComponent<Views::ShopItemElement>() : nullptr;
    // Stops with fewer pages than items, so code that goes from an item index to a page or a dot
    // must check the range.
    if (element == nullptr) break;  // a configuration fault, logged by the template
    // Added to the scroller in the same order as to elements_, so that a scroller page index is
    // also an item index.
    if (scroller != nullptr) scroller->AddPage(*page);
    elements_.emplace_back(element);
    show(*element, *itemEntries[i]);
    engine::SceneObject* dots = v->indicatorRoot.Get();
    engine::SceneObject* dot =
        dots != nullptr ? v->pageIndicatorElementPrefab.Instantiate(*dots) : nullptr;
    // An empty reference is stored when there is no dot, which keeps the dots' indices level with
    // the pages'.
    indicators_.emplace_back(dot != nullptr ? dot->GetComponent<Views::PageIndicatorElement>()
                                            : nullptr);
    created = true;
  }
  // 3. Spare pages go.
  while (elements_.size() > itemEntries.size()) {
    // Takes pages from the end, so the indices of the remaining ones do not move: going from 5
    // items to 3 removes page 4, then page 3.
    const int index = static_cast<int>(elements_.size()) - 1;
    // A page the scroller counts is handed to RemovePage; the direct Destroy is for one with no
    // scroller or beyond its count.
    if (scroller != nullptr && index < scroller->PageCount()) {
      scroller->RemovePage(index);
    } else if (Views::ShopItemElement* element = elements_.back().Get()) {
      GetWorld().Destroy(&element->Object());
    }
    elements_.pop_back();
    if (!indicators_.empty()) {
      if (Views::PageIndicatorElement* dot = indicators_.back().Get())
        GetWorld().Destroy(&dot->Object());
      indicators_.pop_back();
    }
  }
  (void)created;  // the previous and next buttons live outside the pages
  // The dots in a row, centred.
  constexpr float kDotSpacing = 46.0f;
  // The middle index, which is fractional for an even count. Three dots give 1 and positions -46,
  // 0 and 46; four give 1.5 and positions -69, -23, 23 and 69.
  const float middle = (static_cast<float>(indicators_.size()) - 1.0f) / 2.0f;
  for (std::size_t i = 0; i < indicators_.size(); ++i) {
    Views::PageIndicatorElement* dot = indicators_[i].Get();
    auto* rect = dot != nullptr ? dot->GetComponent<engine::ui::UiRect>() : nullptr;
    if (rect != nullptr) rect->position = {(static_cast<float>(i) - middle) * kDotSpacing, 0};
  }
}

// Redraws what depends on the focused item: buttons, lit dot, page and price. With `init` the
// scroller jumps to the page; otherwise it scrolls there.
void ShopViewModel::UpdateSelectedItem(bool init, const std::string& itemId) {
  Views::ShopView* v = view.Get();
  if (v == nullptr) return;
  Models::ShopModel& model = Model();
  ShopManager* shop = ShopManager::Instance();
  ShopItemModel* entry = shop != nullptr ? shop->Find(itemId) : nullptr;
  const bool unlocked = shop != nullptr && shop->IsUnlocked(itemId);
  // Asks about the model's own focus, not `itemId`, so the two agree only when the caller passes
  // the id held in CurrentState.
  const bool canUnlock = model.CanUnlock();
  if (engine::ui::Button* buy = v->buyButton.Get()) {
    buy->SetInteractable(canUnlock);
    buy->Object().SetActive(!unlocked);
  }
  // A first setting, which is final for an owned item; for a locked one it is narrowed below to
  // revealed ad items.
  SetShown(v->unlockWithAdButton, !unlocked);

  // The lit dot and the page.
  const auto& items = model.CurrentState.Value().items;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const bool focused = items[i]->Item() != nullptr && items[i]->Item()->id == itemId;
    if (i < indicators_.size()) {
      // Each dot is set, lit or not, so the previously lit one goes out in the same pass.
      if (Views::PageIndicatorElement* dot = indicators_[i].Get()) dot->SetState(focused);
    }
    if (!focused) continue;
    engine::ui::PageSnap* scroller = v->scroller.Get();
    if (scroller != nullptr && scroller->CurrentPage() != static_cast<int>(i)) {
      // Raised before the scroll starts, so OnSelectionChangeEnd finds it set and only refreshes
      // the stats instead of writing CurrentState again. A jump on `init` leaves it down.
      internalPageChange_ = !init;
      if (init) {
        scroller->JumpToPage(static_cast<int>(i));
      } else {
        scroller->ScrollToPage(static_cast<int>(i));
      }
    } else {
      // The scroller is absent or already on this page, so the stats are filled at once.
      ItemStatsData(*items[i]);  // no page change to wait for
    }
  }

  // An owned item in focus counts as the selected one: the price gives way to the caption and the
  // coin is hidden.
  if (unlocked) {
    SetShown(v->moneyImageDisplay, false);
    ShopLabel(v->moneyTextDisplay, "SELECTED");
    if (engine::ui::Text* t = v->moneyTextDisplay.Get()) t->color = v->positiveFeedbackColor;
    Managers::Gameplay().InitializePlayer();
    return;
  }
  // Missing entries and items count as unrevealed, which hides the coin and the ad button.
  const bool revealed = entry != nullptr && entry->Item() != nullptr && entry->Item()->consumable;
  SetShown(v->moneyImageDisplay, revealed);
  const bool adItem = entry != nullptr && entry->Item() != nullptr &&
                      entry->Item()->itemType == Enumerations::Type::adItem;
  // Replaces the earlier setting: a locked item that is not an ad item, or not yet revealed,
  // offers no ad.
  SetShown(v->unlockWithAdButton, adItem && revealed);
  if (entry != nullptr)
    ShopLabel(v->moneyTextDisplay, Utilities::DisplayFormat::Number(entry->Cost()));
  if (engine::ui::Text* t = v->moneyTextDisplay.Get()) {
    // The price is coloured by whether the item can be unlocked now, the same answer that enables
    // the buy button.
    t->color = canUnlock ? v->positiveFeedbackColor : v->negativeFeedbackColor;
  }
  // The readiness watcher runs only on its own changes, so the last known answer is applied again
  // here.
  if (engine::ui::Button* ad = v->unlockWithAdButton.Get()) ad->SetInteractable(canWatchAds_);
}

// Fills the stats panel for one entry in one of three forms: the level needed for an unrevealed
// item, the name and note for armour, or the full rows for a rifle.
void ShopViewModel::ItemStatsData(ShopItemModel& shopEntry) {
  Views::ShopView* v = view.Get();
  Models::ItemData* item = shopEntry.Item();
  if (v == nullptr || item == nullptr) return;
  // Taken from the open page, not from the entry, so a rifle's rows appear only on the rifle page.
  const bool rifles = Model().SelectedPage.Value() == ShopItemCategory::SniperGun;
  // Also hides the armour note whatever `shown` is, so the note has to be turned on after this
  // call.
  auto showRows = [&](bool shown) {
    SetShown(v->gunStabilityRow, shown);
    SetShown(v->gunDamageRow, shown);
    SetShown(v->gunAmmoRow, shown);
    SetShown(v->itemNameRow, shown);
    SetShown(v->armourNote, false);
  };
  // UpdateItemList has not revealed the item, so the panel shows the level it needs, such as
  // "LEVEL 7", in place of price and stats.
  if (!item->consumable) {
    SetShown(v->unlockLevelDisplay, true);
    ShopLabel(v->unlockLevelDisplay, fmt::format("LEVEL {}", shopEntry.showLevelId));
    if (engine::ui::Text* t = v->unlockLevelDisplay.Get()) t->color = v->negativeFeedbackColor;
    SetShown(v->moneyTextDisplay, false);
    SetShown(v->moneyImageDisplay, false);
    showRows(false);
    return;
  }
  // Once revealed, the entry no longer depends on the level: UpdateItemList's test against 0
  // passes for any level from 0 up.
  shopEntry.showLevelId = 0;
  SetShown(v->moneyTextDisplay, true);
  SetShown(v->unlockLevelDisplay, false);
  // The armour page shows the name alone.
  showRows(false);
  SetShown(v->itemNameRow, true);
  ShopLabel(v->itemName, item->itemName);
  // Gives null for an item that is not a weapon, which then takes the armour form below.
  const auto* rifle = dynamic_cast<const Models::WeaponItem*>(item);
  if (!rifles || rifle == nullptr) {
    SetShown(v->armourNote, true);
    return;
  }
  showRows(true);
  ShopManager* shop = ShopManager::Instance();
  // The item with id "0" is the yardstick for the difference labels; compared with itself, a
  // rifle's three differences are zero.
  const ShopItemModel* referenceEntry = shop != nullptr ? shop->Find("0") : nullptr;
  const auto* reference = referenceEntry != nullptr
                              ? dynamic_cast<const Models::WeaponItem*>(referenceEntry->Item())
                              : nullptr;
  if (reference != nullptr) {
    ShopLabel(v->gunStability, StatDifference(Utilities::DisplayFormat::FloatText(
                                   std::fabs(reference->gunStability - rifle->gunStability))));
    // The labels show the distance from the yardstick: damage 55 against 40 prints "+15".
    ShopLabel(v->gunDamage,
              StatDifference(std::to_string(std::abs(reference->gunDamege - rifle->gunDamege))));
    ShopLabel(v->gunAmmo,
              StatDifference(std::to_string(std::abs(reference->gunAmmo - rifle->gunAmmo))));
  }
  // The sliders show the rifle's own values, not differences, and are filled even without a
  // yardstick. Setting them without notice keeps slider listeners from taking this for input.
  if (auto* s = v->gunAmmoValue.Get()) s->SetValueWithoutNotify(static_cast<float>(rifle->gunAmmo));
  if (auto* s = v->damageValue.Get())
    s->SetValueWithoutNotify(static_cast<float>(rifle->gunDamege));
  if (auto* s = v->gunStabilityValue.Get()) s->SetValueWithoutNotify(rifle->gunStability);
  // Only an owned rifle's stats are stored for the player; looking at a locked one leaves the
  // stored values alone.
  if (shop != nullptr && shop->IsUnlocked(item->id)) {
    Managers::PlayerData::SetGunStability(rifle->gunStability);
    Managers::PlayerData::SetGunDamage(rifle->gunDamege);
    Managers::PlayerData::SetGunAmmo(rifle->gunAmmo);
  }
}

// Runs when the scroller reports a new page. A scroll started here needs only its stats; the
// player's own page change also moves the focus.
void ShopViewModel::OnSelectionChangeEnd(int selectedPageIndex) {
  Models::ShopModel& model = Model();
  // A copy of the list of pointers, since the assignment at the end replaces the state it is read
  // from.
  const auto items = model.CurrentState.Value().items;
  if (internalPageChange_) {
    // Holds for one page change only; left up, it would keep the next swipe from moving the focus.
    internalPageChange_ = false;
    if (selectedPageIndex >= 0 && selectedPageIndex < static_cast<int>(items.size())) {
      ItemStatsData(*items[static_cast<std::size_t>(selectedPageIndex)]);
    }
    return;
  }
  if (items.empty()) return;
  int index = selectedPageIndex;
  // With 4 items, index 4 becomes 3 and -1 becomes 0, so the end item keeps the focus.
  if (index >= static_cast<int>(items.size()) || index < 0) {
    // A scroll past either end: the page snap pulls the pages back to the
    // end page by itself. The screen is not blocked for it: a blocker up
    // until the next swipe would take the very touches that swipe needs.
    index = index < 0 ? 0 : static_cast<int>(items.size()) - 1;
  }
  ShopItemModel& entry = *items[static_cast<std::size_t>(index)];
  ItemStatsData(entry);
  // The same items with a new focus. The CurrentState watcher then redraws the price, dots and
  // preview, and starts no new scroll when the scroller is already on that page.
  model.CurrentState = Models::ShopPageState{items, entry.Item()->id};
}

}  // namespace ViewModels
