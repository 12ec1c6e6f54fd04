#pragma once
// The shop popup's views, designer-set (every part may be absent):
//
// ShopView — the popup: the close, buy and unlock-with-ad buttons (with the
// ad button's caption, which says when no ad is ready); the price row
// (`moneyImageDisplay`, the coin, and `moneyTextDisplay`, the price or
// "SELECTED") and `unlockLevelDisplay` ("LEVEL {0}"); the stats panel
// (`itemName`, a row, a label and a slider for each of stability, damage and
// ammunition); the swiped pages (`scroller`, its pages under `elementsRoot`,
// the page dots under `indicatorRoot`, the previous and next buttons) and
// the templates of a page and a dot; the two tabs; the preview stage
// (`storePlayerObject`, placed at `storePlayerImagePos` while open) with the
// figure's layers and the rifle, tinted by the item's look; the feedback
// colours.
//
// ShopItemElement — one page: the item's thumbnail (tinted by its gear
// colour), its name, a lock while not owned, the ad counter (`rewardObj`
// with `sValueCount`, the ads needed, and `dValueCount`, the ads watched
// followed by "/"), and the dummy shown for an item not yet revealed.
//
// ShopCategoryButton — a tab: a click on a tab that is not selected shows
// `selectedSprite` and raises the class-wide TabSelected(tabPage);
// SetSelectedWithoutNotify shows the selected or normal sprite only.

#include <string>

#include "catalogue/ShopItemCategory.h"
#include "engine/content/TemplateRef.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "ui/framework/AnimatedView.h"
#include "ui/framework/ViewParts.h"

namespace Models {
class ItemData;
class ShopItemModel;
}  // namespace Models

namespace Views {

class ShopItemElement final : public engine::Component {
 public:
  static void Describe(engine::ComponentType<ShopItemElement>& type);

  engine::Ref<engine::ui::Image> thumbnail;
  engine::Ref<engine::ui::Text> nameText;
  engine::Ref<engine::SceneObject> lockIcon;
  engine::Ref<engine::SceneObject> rewardObj;
  engine::Ref<engine::ui::Text> sValueCount;
  engine::Ref<engine::ui::Text> dValueCount;
  engine::Ref<engine::SceneObject> dummyModel;
  engine::Ref<engine::SceneObject> content;  // what the dummy replaces

  // Shows the entry; `unlocked`: owned (no lock, no ad counter).
  void Set(const Models::ShopItemModel& entry, bool unlocked);
  // Shows the dummy of an item not yet revealed.
  void ShowDummy();
  const Models::ShopItemModel* Entry() const { return entry_; }

 private:
  const Models::ShopItemModel* entry_ = nullptr;
};

class ShopCategoryButton final : public engine::Component {
 public:
  static void Describe(engine::ComponentType<ShopCategoryButton>& type);

  // Class-wide: the page of a tab the player clicked.
  static inline engine::CallbackList<Enumerations::ShopItemCategory> TabSelected;

  Enumerations::ShopItemCategory tabPage = Enumerations::ShopItemCategory::SniperGun;
  std::string selectedSprite = "button_yellow";
  std::string normalSprite = "button_grey";
  bool selected = false;

  void OnPointerClick();
  void SetSelectedWithoutNotify(bool state);

 protected:
  void OnCreated() override;

 private:
  void ShowSprite();
};

class ShopView final : public Veldmark::Views::AnimatedView {
 public:
  static void Describe(engine::ComponentType<ShopView>& type);

  engine::Ref<engine::ui::Button> closeButton;
  engine::Ref<engine::ui::Button> buyButton;
  engine::Ref<engine::ui::Button> unlockWithAdButton;
  engine::Ref<engine::ui::Text> adButtonLabel;
  engine::Ref<engine::SceneObject> moneyImageDisplay;
  engine::Ref<engine::ui::Text> moneyTextDisplay;
  engine::Ref<engine::ui::Text> unlockLevelDisplay;

  engine::Ref<engine::ui::Text> itemName;
  engine::Ref<engine::SceneObject> itemNameRow;
  engine::Ref<engine::SceneObject> gunStabilityRow;
  engine::Ref<engine::SceneObject> gunDamageRow;
  engine::Ref<engine::SceneObject> gunAmmoRow;
  engine::Ref<engine::ui::Text> gunStability;
  engine::Ref<engine::ui::Text> gunDamage;
  engine::Ref<engine::ui::Text> gunAmmo;
  engine::Ref<engine::ui::Slider> gunStabilityValue;
  engine::Ref<engine::ui::Slider> damageValue;
  engine::Ref<engine::ui::Slider> gunAmmoValue;
  // Shown in the stats panel on the armour page, where there are no stats.
  engine::Ref<engine::SceneObject> armourNote;

  engine::Ref<engine::ui::PageSnap> scroller;
  engine::Ref<engine::SceneObject> elementsRoot;
  engine::Ref<engine::SceneObject> indicatorRoot;
  engine::Ref<engine::ui::Button> previousButton;
  engine::Ref<engine::ui::Button> nextButton;
  engine::TemplateRef shopEntryElementPrefab;
  engine::TemplateRef pageIndicatorElementPrefab;

  engine::Ref<ShopCategoryButton> rifleTab;
  engine::Ref<ShopCategoryButton> armourTab;

  engine::Ref<engine::SceneObject> storePlayerObject;
  engine::Ref<engine::SceneObject> storePlayerImage;
  engine::Ref<engine::SceneObject> storePlayerImagePos;
  engine::Ref<engine::ui::Image> figureUniform;
  engine::Ref<engine::ui::Image> figureVest;
  engine::Ref<engine::ui::Image> figureHelmet;
  engine::Ref<engine::ui::Image> previewRifle;
  // The item's rendered preview; the painted figure and rifle stand in for
  // an item that has none.
  engine::Ref<engine::ui::Image> previewPicture;

  engine::Color positiveFeedbackColor{0.36f, 0.85f, 0.36f, 1};
  engine::Color negativeFeedbackColor{0.95f, 0.33f, 0.28f, 1};

  // The preview stage dressed in a rifle's or an armour's look.
  void PreviewRifle(const Models::ItemData& rifle);
  void PreviewArmour(const Models::ItemData& armour);

 private:
  // Shows `item`'s rendered preview, if the library has one, in place of
  // the painted layers; false (the layers shown) when it has none.
  bool ShowPreviewPicture(const Models::ItemData& item);
};

}  // namespace Views
