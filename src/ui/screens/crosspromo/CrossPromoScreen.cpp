// The cross-promotion popup: its model, view and view model, and the
// stand-alone promotion component.
#include <algorithm>
#include <limits>

#include "core/EngineExtensions.h"
#include "engine/content/ContentService.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/UrlOpener.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "persistence/PlayerData.h"
#include "ui/screens/common/ContentText.h"
#include "ui/screens/crosspromo/CrossPromoViewModel.h"

namespace Models {
namespace {

using Managers::PlayerData;

// Chooses the list, widgets and level rule a pick works on. A further value needs a case in
// PartsOf and in SlotHidden as well as a Pick call in Initialize; without its PartsOf case,
// `current` stays null and Pick and Follow dereference it.
enum class Slot { SmallMap, SmallWin, LargeWin };

// Borrowed pointers into the model, view model and view, looked up afresh for each pick or follow;
// nothing here owns what it points to.
struct SlotParts {
  const std::vector<CrossPromoItem>* items = nullptr;
  std::optional<CrossPromoItem>* current = nullptr;
  engine::ui::Image* picture = nullptr;
  engine::SceneObject* content = nullptr;
};

// Gathers one slot's parts. `current` is set for each slot because it lives in the model; `items`
// is null without a view model, and `picture` and `content` are also null without a view or when
// their reference is unset, so callers check those three.
SlotParts PartsOf(CrossPromoModel& model, Slot slot) {
  ViewModels::CrossPromoViewModel* vm = model._viewModel.Get();
  Views::CrossPromoView* v = vm != nullptr ? vm->view.Get() : nullptr;
  SlotParts parts;
  switch (slot) {
    case Slot::SmallMap:
      parts.items = vm != nullptr ? &vm->promoSmallMapItems : nullptr;
      parts.current = &model.currentSmallMapPromo;
      if (v != nullptr) parts.picture = v->promoSmallMapImage.Get();
      if (v != nullptr) parts.content = v->ContenSmallMap();
      break;
    case Slot::SmallWin:
      parts.items = vm != nullptr ? &vm->promoSmallWinItems : nullptr;
      parts.current = &model.currentSmallWinPromo;
      if (v != nullptr) parts.picture = v->promoSmallWinImage.Get();
      if (v != nullptr) parts.content = v->ContentSmallWin();
      break;
    case Slot::LargeWin:
      parts.items = vm != nullptr ? &vm->promoLargeWinItems : nullptr;
      parts.current = &model.currentLargeWinPromo;
      if (v != nullptr) parts.picture = v->promoLargeWinImage.Get();
      if (v != nullptr) parts.content = v->ContentLargeWin();
      break;
  }
  return parts;
}

// The level rule alone; Pick also wants a promotion. At level 15 the small-map and small-win slots
// may show and the large-win slot is hidden; at level 20 small-map and large-win may show and
// small-win is hidden.
bool SlotHidden(Slot slot, std::int32_t level) {
  switch (slot) {
    case Slot::SmallMap:
      return level < 2;
    case Slot::SmallWin:
      return level < 2 || level % 2 == 0;
    case Slot::LargeWin:
      return level % 10 != 0;
  }
  // Reached only by a value outside the enum, which stays hidden.
  return true;
}

// Replaces the slot's current promotion by a weighted draw and then shows or hides the slot. The
// slots are picked independently, so a promotion listed in two of them can win both.
void Pick(CrossPromoModel& model, Slot slot) {
  SlotParts parts = PartsOf(model, slot);
  // Cleared before any early return, so a promotion from an earlier pick cannot linger and be
  // followed or marked as shown.
  parts.current->reset();
  if (parts.items == nullptr) return;
  std::vector<CrossPromoItem> candidates;
  for (const CrossPromoItem& record : *parts.items) {
    // Works on a copy: the scratch values written below stay out of the view model's lists.
    CrossPromoItem item = record;
    item.clickValue = PlayerData::GetCrossPromoData(item.promoName);
    if (item.clickValue == CrossPromoModel::kNeverShown) candidates.push_back(std::move(item));
  }
  // Ranges of consecutive draw values; the total is kept within 32 bits
  // (a range past it is never drawn).
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  std::int64_t total = 0;
  // With three candidates of oddRatio 1 the ranges are 0..0, 1..2 and 3..6, and the total ends at
  // 7. The width grows with the start as well as the weight, so the order in the file changes the
  // odds: a later promotion gets more than an earlier one of equal weight. The first covers one
  // value whatever its weight, and a weight of 0 also gives one value.
  for (CrossPromoItem& item : candidates) {
    item.promoOddMin = static_cast<std::int32_t>(std::min(total, kMax));
    // Multiplied in 64 bits: both factors fit in 31 bits, so the product cannot overflow before it
    // is capped.
    total = std::min(total + static_cast<std::int64_t>(item.oddRatio) * total, kMax);
    item.promoOddMax = static_cast<std::int32_t>(total);
    total = std::min(total + 1, kMax);
  }
  ViewModels::CrossPromoViewModel* vm = model._viewModel.Get();
  // With no candidates the total is 0 and no random number is drawn; the loop below then has
  // nothing to match.
  const std::int32_t draw =
      total > 0 && vm != nullptr ? vm->GetWorld().GetRandom().Range(0, static_cast<int>(total)) : 0;
  for (const CrossPromoItem& item : candidates) {
    if (item.promoOddMin <= draw && draw <= item.promoOddMax && item.clickValue == 0) {
      if (parts.picture != nullptr) parts.picture->picture = item.promoImage;
      *parts.current = item;
    }
  }
  // Without a winner the old picture stays set, but the slot is switched off here, so it is not
  // seen.
  if (parts.content != nullptr) {
    parts.content->SetActive(!SlotHidden(slot, PlayerData::LastPlayedLevel()) &&
                             parts.current->has_value());
  }
}

// Handles a tap on a slot; without a current promotion it does nothing.
void Follow(CrossPromoModel& model, Slot slot) {
  SlotParts parts = PartsOf(model, slot);
  if (!parts.current->has_value()) return;
  // Copied because Initialize below resets the optional this item lives in.
  const CrossPromoItem item = **parts.current;
  // Stored before the new pick, which would otherwise find the promotion unfollowed and could
  // offer it again. This also replaces an earlier kShown.
  PlayerData::SetCrossPromoData(item.promoName, CrossPromoModel::kFollowed);
  if (ViewModels::CrossPromoViewModel* vm = model._viewModel.Get()) {
    vm->UrlOpener().Open(item.promoAndroidUrl);
  }
  model.Initialize();
  // Has to come after Initialize, whose pick may have switched the slot on again with another
  // promotion.
  if (parts.content != nullptr) parts.content->SetActive(false);
}

}  // namespace

// Picks all three slots, then names the large-win promotion. It runs when the popup is prepared
// and again after each follow, so every call may change what all the slots offer.
void CrossPromoModel::Initialize() {
  Pick(*this, Slot::SmallMap);
  Pick(*this, Slot::SmallWin);
  Pick(*this, Slot::LargeWin);
  ViewModels::CrossPromoViewModel* vm = _viewModel.Get();
  Views::CrossPromoView* v = vm != nullptr ? vm->view.Get() : nullptr;
  // Only the large-win slot has a title. When nothing was picked the old text is left alone, as
  // Pick has hidden the slot.
  if (v != nullptr && v->promoLargeWinTitle && currentLargeWinPromo) {
    v->promoLargeWinTitle->text = currentLargeWinPromo->promoTitle.empty()
                                      ? currentLargeWinPromo->promoName
                                      : currentLargeWinPromo->promoTitle;
  }
}

void CrossPromoModel::SmallMapPromoClickAction() {
  Follow(*this, Slot::SmallMap);
}
void CrossPromoModel::SmallWinPromoClickAction() {
  Follow(*this, Slot::SmallWin);
}
void CrossPromoModel::LargeWinPromoClickAction() {
  Follow(*this, Slot::LargeWin);
}

}  // namespace Models

namespace Views {

// The strings are the registered field names, separate from the C++ members: renaming a member
// does not rename its field.
void CrossPromoView::Describe(engine::ComponentType<CrossPromoView>& type) {
  type.Inherit<Veldmark::Views::AnimatedView>();
  type.Field("promoSmallWinImage", &CrossPromoView::promoSmallWinImage);
  type.Field("promoLargeWinImage", &CrossPromoView::promoLargeWinImage);
  type.Field("promoSmallMapImage", &CrossPromoView::promoSmallMapImage);
  type.Field("promoSmallWinButton", &CrossPromoView::promoSmallWinButton);
  type.Field("promoLargeWinButton", &CrossPromoView::promoLargeWinButton);
  type.Field("promoSmallMapButton", &CrossPromoView::promoSmallMapButton);
  type.Field("promoLargeWinCloseButton", &CrossPromoView::promoLargeWinCloseButton);
  type.Field("contentLargeWin", &CrossPromoView::contentLargeWin);
  type.Field("contentSmallWin", &CrossPromoView::contentSmallWin);
  type.Field("contentSmallMap", &CrossPromoView::contentSmallMap);
  type.Field("noThanksButton", &CrossPromoView::noThanksButton);
  type.Field("promoLargeWinTitle", &CrossPromoView::promoLargeWinTitle);
}

}  // namespace Views

namespace ViewModels {

// The three promotion lists are not registered as fields; OnCreated fills them from the file that
// `promotions` names.
void CrossPromoViewModel::Describe(engine::ComponentType<CrossPromoViewModel>& type) {
  type.Field("view", &CrossPromoViewModel::view);
  type.Field("promotions", &CrossPromoViewModel::promotions);
}

// Links the model back to this view model, then loads the lists. Each early return leaves the
// lists empty, so later picks find no candidates and HasPromotionToShow is false.
void CrossPromoViewModel::OnCreated() {
  Model()._viewModel = this;
  if (promotions.empty()) return;
  auto* content = GetWorld().GetService<engine::ContentService>();
  if (content == nullptr) return;
  const std::optional<std::string> text =
      Utilities::ReadContentText(content->Library().Root() / promotions);
  if (!text) {
    Extensions::EngineExtensions::LogError(*this, promotions + ": file: cannot be read");
    return;
  }
  Models::CrossPromotions read = Models::CrossPromotions::Parse(*text, promotions);
  // Errors do not stop the load: the promotions that were read are still taken over below.
  for (const std::string& e : read.errors) Extensions::EngineExtensions::LogError(*this, e);
  promoSmallWinItems = std::move(read.promoSmallWinItems);
  promoLargeWinItems = std::move(read.promoLargeWinItems);
  promoSmallMapItems = std::move(read.promoSmallMapItems);
}

void CrossPromoViewModel::Initialize() {
  ViewModel::Initialize();
  Model()._viewModel = this;
}

// Connects the buttons and marks the visible promotions. It does no picking itself, so
// InitializeCrossPromo has to run first for there to be anything to mark.
void CrossPromoViewModel::Bind() {
  Views::CrossPromoView* v = view.Get();
  if (v == nullptr) return;
  // Pairs each button with its member function so that one loop connects all three; a button the
  // view does not have is skipped.
  const std::pair<engine::Ref<engine::ui::Button>, void (CrossPromoViewModel::*)()> slots[] = {
      {v->promoSmallMapButton, &CrossPromoViewModel::SmallMapButtonAction},
      {v->promoSmallWinButton, &CrossPromoViewModel::SmallWinButtonAction},
      {v->promoLargeWinButton, &CrossPromoViewModel::LargeWinButtonAction}};
  for (const auto& [ref, action] : slots) {
    if (engine::ui::Button* button = ref.Get()) {
      // The init capture copies the member pointer into the handler, which is called after this
      // loop's variables are gone.
      Listen(*button, button->onClick, [this, action = action] { (this->*action)(); });
    }
  }
  for (const engine::Ref<engine::ui::Button>& way :
       {v->promoLargeWinCloseButton, v->noThanksButton}) {
    if (engine::ui::Button* button = way.Get()) {
      // CloseAction is read at the time of the click, so an action set after Bind is still used.
      Listen(*button, button->onClick, [this] { Close(Model().CloseAction); });
    }
  }
  // What the player sees now counts as shown.
  Models::CrossPromoModel& model = Model();
  const std::pair<engine::SceneObject*, const std::optional<Models::CrossPromoItem>*> shown[] = {
      {v->ContenSmallMap(), &model.currentSmallMapPromo},
      {v->ContentSmallWin(), &model.currentSmallWinPromo},
      {v->ContentLargeWin(), &model.currentLargeWinPromo}};
  for (const auto& [content, promo] : shown) {
    // Only a slot that is switched on counts: a promotion picked for a slot its level rule hides
    // keeps 0 and can be offered later.
    if (content == nullptr || !content->ActiveSelf() || !promo->has_value()) continue;
    const std::string& name = (*promo)->promoName;
    // Writes only over 0, so a followed promotion keeps its 1.
    if (Managers::PlayerData::GetCrossPromoData(name) == Models::CrossPromoModel::kNeverShown) {
      Managers::PlayerData::SetCrossPromoData(name, Models::CrossPromoModel::kShown);
    }
  }
}

// Looks at the large-win list alone and ignores the level rule; an empty list gives false.
bool CrossPromoViewModel::HasPromotionToShow() const {
  return std::any_of(promoLargeWinItems.begin(), promoLargeWinItems.end(), [](const auto& item) {
    return Managers::PlayerData::GetCrossPromoData(item.promoName) ==
           Models::CrossPromoModel::kNeverShown;
  });
}

// Creates the default opener on first use unless one was set. The reference is good until
// SetUrlOpener replaces the opener, so callers should not keep it.
engine::IUrlOpener& CrossPromoViewModel::UrlOpener() {
  if (!opener_) opener_ = std::make_unique<engine::UrlOpener>();
  return *opener_;
}

}  // namespace ViewModels

namespace Controls {

// `apps` is not registered here, unlike the other public fields.
void CrossPromotionController::Describe(engine::ComponentType<CrossPromotionController>& type) {
  type.Field("staticIcon", &CrossPromotionController::staticIcon);
  type.Field("downloadButton", &CrossPromotionController::downloadButton);
  type.Field("downloadUrl", &CrossPromotionController::downloadUrl);
}

// Uses its own opener, created on the first call unless SetUrlOpener gave one.
void CrossPromotionController::DownloadAPP(std::string_view url) {
  (void)url;  // the fixed address is opened, whatever is asked
  if (!opener_) opener_ = std::make_unique<engine::UrlOpener>();
  opener_->Open(downloadUrl);
}

}  // namespace Controls
