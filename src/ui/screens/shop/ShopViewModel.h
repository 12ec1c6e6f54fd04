#pragma once
// The shop popup's view model, and the shop's part in starting a level.
//
// Bind subscribes to the model's Locked, SelectedPage, CurrentState and
// CanWatchAds (each runs once at once), connects the page snap's end of a
// page change, the buy, unlock-with-ad, close, previous and next buttons,
// the tabs (ShopCategoryButton::TabSelected) and the model's
// ItemUnlockedAndSelected, and shows the preview stage at its place.
//
//   UpdateItemList      one page per entry (pages and dots made from the
//                       view's templates as needed, spare ones destroyed);
//                       an entry below its showLevelId shows the dummy,
//                       any other is shown and becomes revealed
//   UpdateSelectedItem  the buy and ad buttons, the lit page dot, the page
//                       scrolled to, and the price row: "SELECTED" for an
//                       owned item (the level re-dresses the player), else
//                       the price, green when the coins cover it, red when
//                       not; the ad button only for a revealed adItem
//   ItemStatsData       the stats of the focused entry against rifle "0"
//                       ("+" and the difference, " " when it is 0), the
//                       sliders, the owned rifle's stats stored; "LEVEL {0}"
//                       for an entry not yet revealed
//   OnSelectionChangeEnd  a swipe ended: focus the page swiped to (the end
//                       page after a scroll past either end; the page snap
//                       pulls the pages back, the screen stays unblocked)
//
// The ad button reads "NOT READY" while no rewarded ad is ready.
//
// ItemVisionOnLevel (static) runs as a level starts: thermal and night
// levels show the top bar's vision button with "THERMAL VISION ACTIVE" /
// "NIGHT VISION ACTIVE", day and plain night levels hide it; then the
// lighting of the mode.

#include <string>
#include <vector>

#include "catalogue/ShopItemCategory.h"
#include "catalogue/ShopItemModel.h"
#include "core/Visions.h"
#include "engine/core/Handle.h"
#include "ui/framework/ViewModel.h"
#include "ui/screens/shop/ShopModel.h"
#include "ui/screens/shop/ShopView.h"

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace Views {
class PageIndicatorElement;
}  // namespace Views

namespace ViewModels {

class ShopViewModel final : public Veldmark::Core::ViewModel<Views::ShopView, Models::ShopModel> {
 public:
  static void Describe(engine::ComponentType<ShopViewModel>& type);

  // Called when a level starts, with the level's vision mode.
  static void ItemVisionOnLevel(Enumerations::Visions levelVision);

  void Bind() override;
  void Unbind() override;
  void SetCloseAction(engine::Callback<> action) override {
    Model().customCloseAction = std::move(action);
  }

  void UpdateItemList(bool init, const std::vector<Models::ShopItemModel*>& itemEntries);
  void UpdateSelectedItem(bool init, const std::string& itemId);
  void ItemStatsData(Models::ShopItemModel& shopEntry);
  void OnSelectionChangeEnd(int selectedPageIndex);
  void OnCategorySelected(Enumerations::ShopItemCategory category);

  // The pages and dots in use (tests, the bot).
  const std::vector<engine::Ref<Views::ShopItemElement>>& Elements() const { return elements_; }

 private:
  void OnShopCurrentStateChanged(bool init, const Models::ShopPageState& state);
  void ShowTabs(Enumerations::ShopItemCategory page);
  void Preview(const Models::ShopItemModel& entry);

  std::vector<engine::Ref<Views::ShopItemElement>> elements_;
  std::vector<engine::Ref<Views::PageIndicatorElement>> indicators_;
  bool internalPageChange_ = false;
  bool canWatchAds_ = false;
};

}  // namespace ViewModels
