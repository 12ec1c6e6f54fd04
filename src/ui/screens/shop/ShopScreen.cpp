// The shop popup's views: the popup, a page and a tab.
#include <string>

#include "catalogue/ItemData.h"
#include "catalogue/ShopItemModel.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageSnap.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/screens/shop/ShopPictures.h"
#include "ui/screens/shop/ShopView.h"

namespace Views {
namespace {

// The look's colour, or `fallback` when the item gives none.
engine::Color LookColour(const std::string& text, engine::Color fallback) {
  // Text that FromHex cannot read also yields the fallback, so a mistyped colour shows as the
  // fallback and not as an error.
  return engine::FromHex(text).value_or(fallback);
}

}  // namespace

// --- ShopItemElement --------------------------------------------------------

void ShopItemElement::Describe(engine::ComponentType<ShopItemElement>& type) {
  // Each field is registered under a string of its own, so renaming a C++ member does not rename
  // the field, and a new member stays unregistered until it is added here.
  type.Field("thumbnail", &ShopItemElement::thumbnail);
  type.Field("nameText", &ShopItemElement::nameText);
  type.Field("lockIcon", &ShopItemElement::lockIcon);
  type.Field("rewardObj", &ShopItemElement::rewardObj);
  type.Field("sValueCount", &ShopItemElement::sValueCount);
  type.Field("dValueCount", &ShopItemElement::dValueCount);
  type.Field("dummyModel", &ShopItemElement::dummyModel);
  type.Field("content", &ShopItemElement::content);
}

// Fills the page from the entry. The page keeps only a pointer to it, so the entry must outlive
// the page or be replaced by a later Set or ShowDummy.
void ShopItemElement::Set(const Models::ShopItemModel& entry, bool unlocked) {
  entry_ = &entry;
  const Models::ItemData* item = entry.Item();
  // An entry without an item leaves the page looking as it did, though Entry() already returns the
  // new entry.
  if (item == nullptr) return;
  // Pages are reused, so this one may still be showing the dummy from an earlier ShowDummy.
  if (dummyModel) dummyModel->SetActive(false);
  if (content) content->SetActive(true);
  if (engine::ui::Image* image = thumbnail.Get()) {
    image->picture = item->thumbnail;
    image->color = LookColour(item->gearColor, engine::Color::White());
    // A uniform colour wins over the gear colour. The colour chosen so far is the fallback, so an
    // unreadable uniform colour keeps the gear tint, and white remains when neither can be read.
    if (!item->uniformColor.empty()) image->color = LookColour(item->uniformColor, image->color);
  }
  if (engine::ui::Text* name = nameText.Get()) name->text = item->itemName;
  if (lockIcon) lockIcon->SetActive(!unlocked);
  // The ad counter needs both a positive reward value and an item not yet owned.
  if (rewardObj) rewardObj->SetActive(item->rewardValue > 0 && !unlocked);
  // With no reward value the counter is hidden above, so its old texts can stay. With a value of 5
  // and 2 ads counted, the texts become "5" and "2/".
  if (item->rewardValue > 0) {
    if (engine::ui::Text* t = sValueCount.Get()) t->text = std::to_string(item->rewardValue);
    if (engine::ui::Text* t = dValueCount.Get())
      t->text = std::to_string(entry.RewardAdCount()) + "/";
  }
}

// Clears the entry too, so Entry() returns null for as long as the dummy is up.
void ShopItemElement::ShowDummy() {
  entry_ = nullptr;
  if (content) content->SetActive(false);
  if (dummyModel) dummyModel->SetActive(true);
}

// --- ShopCategoryButton -----------------------------------------------------

void ShopCategoryButton::Describe(engine::ComponentType<ShopCategoryButton>& type) {
  type.Field("tabPage", &ShopCategoryButton::tabPage);
  type.Field("selectedSprite", &ShopCategoryButton::selectedSprite);
  type.Field("normalSprite", &ShopCategoryButton::normalSprite);
  type.Field("selected", &ShopCategoryButton::selected);
  type.Operation("OnPointerClick", &ShopCategoryButton::OnPointerClick);
}

void ShopCategoryButton::OnCreated() {
  // The button is looked up on the tab's own object; without one, OnPointerClick can still be
  // reached through the operation registered in Describe.
  if (engine::ui::Button* button = GetComponent<engine::ui::Button>()) {
    button->onClick.Add(engine::Callback<>::Owned(this, [this] { OnPointerClick(); }));
  }
  // Makes the picture agree with the starting value of `selected` before any click.
  ShowSprite();
}

void ShopCategoryButton::OnPointerClick() {
  // A click on the tab already selected raises nothing, so the page is not chosen again.
  if (selected) return;
  // Only this tab changes here. The other is cleared by the listener: TabSelected leads to
  // ShopViewModel::OnCategorySelected, then SelectedPage, then ShowTabs.
  selected = true;
  ShowSprite();
  TabSelected.Invoke(tabPage);
}

// Raises no TabSelected, so ShowTabs can set the tabs in answer to a page change without starting
// another one.
void ShopCategoryButton::SetSelectedWithoutNotify(bool state) {
  selected = state;
  ShowSprite();
}

void ShopCategoryButton::ShowSprite() {
  if (engine::ui::Image* image = GetComponent<engine::ui::Image>()) {
    image->picture = selected ? selectedSprite : normalSprite;
  }
}

// --- ShopView ---------------------------------------------------------------

void ShopView::Describe(engine::ComponentType<ShopView>& type) {
  // Brings in what the base view registers, besides the fields listed below.
  type.Inherit<Veldmark::Views::AnimatedView>();
  type.Field("closeButton", &ShopView::closeButton);
  type.Field("buyButton", &ShopView::buyButton);
  type.Field("unlockWithAdButton", &ShopView::unlockWithAdButton);
  type.Field("adButtonLabel", &ShopView::adButtonLabel);
  type.Field("moneyImageDisplay", &ShopView::moneyImageDisplay);
  type.Field("moneyTextDisplay", &ShopView::moneyTextDisplay);
  type.Field("unlockLevelDisplay", &ShopView::unlockLevelDisplay);
  type.Field("itemName", &ShopView::itemName);
  type.Field("itemNameRow", &ShopView::itemNameRow);
  type.Field("gunStabilityRow", &ShopView::gunStabilityRow);
  type.Field("gunDamageRow", &ShopView::gunDamageRow);
  type.Field("gunAmmoRow", &ShopView::gunAmmoRow);
  type.Field("gunStability", &ShopView::gunStability);
  type.Field("gunDamage", &ShopView::gunDamage);
  type.Field("gunAmmo", &ShopView::gunAmmo);
  type.Field("gunStabilityValue", &ShopView::gunStabilityValue);
  type.Field("damageValue", &ShopView::damageValue);
  type.Field("gunAmmoValue", &ShopView::gunAmmoValue);
  type.Field("armourNote", &ShopView::armourNote);
  type.Field("scroller", &ShopView::scroller);
  type.Field("elementsRoot", &ShopView::elementsRoot);
  type.Field("indicatorRoot", &ShopView::indicatorRoot);
  type.Field("previousButton", &ShopView::previousButton);
  type.Field("nextButton", &ShopView::nextButton);
  type.Field("shopEntryElementPrefab", &ShopView::shopEntryElementPrefab);
  type.Field("pageIndicatorElementPrefab", &ShopView::pageIndicatorElementPrefab);
  type.Field("rifleTab", &ShopView::rifleTab);
  type.Field("armourTab", &ShopView::armourTab);
  type.Field("storePlayerObject", &ShopView::storePlayerObject);
  type.Field("storePlayerImage", &ShopView::storePlayerImage);
  type.Field("storePlayerImagePos", &ShopView::storePlayerImagePos);
  type.Field("figureUniform", &ShopView::figureUniform);
  type.Field("figureVest", &ShopView::figureVest);
  type.Field("figureHelmet", &ShopView::figureHelmet);
  type.Field("previewRifle", &ShopView::previewRifle);
  type.Field("previewPicture", &ShopView::previewPicture);
  type.Field("positiveFeedbackColor", &ShopView::positiveFeedbackColor);
  type.Field("negativeFeedbackColor", &ShopView::negativeFeedbackColor);
}

bool ShopView::ShowPreviewPicture(const Models::ItemData& item) {
  engine::ui::Image* picture = previewPicture.Get();
  // Without a picture part nothing is switched, and the caller goes on to tint the painted layers.
  if (picture == nullptr) return false;
  auto* canvas = Object().GetWorld().GetService<engine::ui::CanvasSystem>();
  const std::string name = ItemPreviewName(item.id);
  // An id of 0 means that the library has no picture under this name; a missing canvas service
  // counts the same.
  const bool shown = canvas != nullptr && canvas->Pictures().IdOf(name) != 0;
  if (shown) picture->picture = name;
  picture->Object().SetActive(shown);
  // The painted parts are switched in both directions, so they come back when an item without a
  // rendered preview follows one that has it.
  if (engine::SceneObject* figure = storePlayerImage.Get()) figure->SetActive(!shown);
  if (engine::ui::Image* rifle = previewRifle.Get()) rifle->Object().SetActive(!shown);
  return shown;
}

void ShopView::PreviewRifle(const Models::ItemData& rifle) {
  // The rendered picture hides the painted rifle, so there is nothing left to tint.
  if (ShowPreviewPicture(rifle)) return;
  if (engine::ui::Image* image = previewRifle.Get()) {
    // The rifle's present tint is the fallback, so an item without a readable colour keeps the
    // tint of the rifle shown before it.
    image->color = LookColour(rifle.gearColor, image->color);
  }
}

void ShopView::PreviewArmour(const Models::ItemData& armour) {
  if (ShowPreviewPicture(armour)) return;
  if (engine::ui::Image* image = figureUniform.Get()) {
    image->color = LookColour(armour.uniformColor, image->color);
  }
  if (engine::ui::Image* image = figureVest.Get()) {
    // The vest and the helmet share the gear colour, while the uniform has its own; each layer
    // keeps its present tint when the colour cannot be read.
    image->color = LookColour(armour.gearColor, image->color);
  }
  if (engine::ui::Image* image = figureHelmet.Get()) {
    image->color = LookColour(armour.gearColor, image->color);
    // The helmet layer is switched for each armour, so one with a helmet brings back what a
    // bare-headed one hid.
    image->Object().SetActive(armour.helmet);
  }
}

}  // namespace Views
