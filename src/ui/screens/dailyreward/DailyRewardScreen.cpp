// The daily reward's popup: its cell, view and view model.
#include "catalogue/ArmorItem.h"
#include "catalogue/WeaponItem.h"
#include "core/EngineExtensions.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/ContentService.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/DisplayFormat.h"
#include "ui/framework/ScaleAnimation.h"
#include "ui/screens/common/ContentText.h"
#include "ui/screens/common/UiTweens.h"
#include "ui/screens/dailyreward/DailyRewardViewModel.h"
#include "ui/screens/shop/ShopManager.h"

namespace Models {

// Each string is the name its member is registered under, so the spelling `thumbail` is part of
// that name and must change in both places together.
void DailyRewardItemModel::Describe(engine::ComponentType<DailyRewardItemModel>& type) {
  type.Field("okImage", &DailyRewardItemModel::okImage);
  type.Field("infoText", &DailyRewardItemModel::infoText);
  type.Field("thumbail", &DailyRewardItemModel::thumbail);
}

}  // namespace Models

namespace Views {

void DailyRewardView::Describe(engine::ComponentType<DailyRewardView>& type) {
  type.Inherit<Veldmark::Views::AnimatedView>();
  type.Field("dailyRewardItemsDataList", &DailyRewardView::dailyRewardItemsDataList);
  type.Field("dailyRewardImages", &DailyRewardView::dailyRewardImages);
  type.Field("closeButton", &DailyRewardView::closeButton);
  type.Field("takeRewardButton", &DailyRewardView::takeRewardButton);
  type.Field("countDownText", &DailyRewardView::countDownText);
}

}  // namespace Views

namespace ViewModels {

namespace {

// One leg of the pulse. The loops are of the Yoyo type, so shrinking and growing back takes two
// legs, 1 s.
constexpr float kPulseTime = 0.5f;
constexpr float kPulseScale = 0.85f;
// Where the take button's colour pulse starts; it runs from here to white, the colour StopTweens
// puts back.
const engine::Color kIdleGrey{0.75f, 0.75f, 0.75f, 1.0f};
// The white item icons on the light cells.
const engine::Color kItemIconColor{0.23f, 0.29f, 0.38f, 1.0f};

// The picture a calendar cell shows for a catalogue item.
std::string ItemPicture(const Models::ItemData* item) {
  // Casting a null item gives null, so an item the shop could not find gets the rifle picture,
  // like anything else that is not armor.
  if (dynamic_cast<const Models::ArmorItem*>(item) != nullptr) return "icon_armor";
  return "icon_rifle";
}

}  // namespace

void DailyRewardViewModel::Describe(engine::ComponentType<DailyRewardViewModel>& type) {
  type.Field("view", &DailyRewardViewModel::view);
  type.Field("calendar", &DailyRewardViewModel::calendar);
}

// Compute runs last so that it sees the calendar just set. It also runs when no calendar was named
// or the file could not be read.
void DailyRewardViewModel::Initialize() {
  ViewModel::Initialize();
  auto* content = GetWorld().GetService<engine::ContentService>();
  if (!calendar.empty() && content != nullptr) {
    const auto text = Utilities::ReadContentText(content->Library().Root() / calendar);
    if (!text) {
      Extensions::EngineExtensions::LogError(*this, calendar + ": file: cannot be read");
    } else {
      Models::DailyCalendar days = Models::ParseDailyCalendar(*text, calendar);
      // Errors are logged but do not reject the calendar: whatever days were parsed are still
      // handed to the model.
      for (const std::string& e : days.errors) Extensions::EngineExtensions::LogError(*this, e);
      Model().SetCalendar(std::move(days.days));
    }
  }
  Model().Compute(GetWorld().GetClock().Now());
}

void DailyRewardViewModel::Bind() {
  Views::DailyRewardView* v = view.Get();
  if (v == nullptr) return;
  OnClick(v->closeButton, [this] { Model().Close(); });
  OnClick(v->takeRewardButton, [this] { TakeRewardButtonClick(); });
  // The cells come first because AdjustDailyRewards may call StopTweens, which would also end the
  // take button's pulse.
  AdjustDailyRewards();
  HighlightTakeButton(Model().CanOpen() && !Model().TakenToday());
}

// Kills the pulses, then puts the resting look back, since a tween stopped halfway would leave its
// target at, say, scale 0.9. The cells' colours are left alone because they show which days are
// past or taken.
void DailyRewardViewModel::StopTweens() {
  Views::DailyRewardView* v = view.Get();
  if (v == nullptr) return;
  engine::TweenRunner& tweens = engine::Tweens(GetWorld());
  if (v->takeRewardButton) {
    tweens.KillByTarget(&v->takeRewardButton->Object());
    // The colour pulse is targeted at the image and not at its object, so it has to be killed
    // separately.
    if (auto* face = v->takeRewardButton->Object().GetComponent<engine::ui::Image>()) {
      tweens.KillByTarget(face);
      face->color = engine::Color::White();
    }
    Veldmark::Animations::ScaleAnimation::SetUniformScale(v->takeRewardButton->Object(), 1.0f);
  }
  for (const auto& image : v->dailyRewardImages) {
    if (!image) continue;
    tweens.KillByTarget(&image->Object());
    Veldmark::Animations::ScaleAnimation::SetUniformScale(image->Object(), 1.0f);
  }
}

// Starts two endless tweens on the take button, one for colour and one for scale. A button without
// an image gets neither.
void DailyRewardViewModel::HighlightTakeButton(bool canTake) {
  Views::DailyRewardView* v = view.Get();
  if (!canTake || v == nullptr || !v->takeRewardButton) return;
  engine::ui::Button* button = v->takeRewardButton.Get();
  engine::TweenRunner& tweens = engine::Tweens(GetWorld());
  // Ends any earlier pulse first, so that binding again does not stack a second pair of tweens on
  // the button.
  tweens.KillByTarget(&button->Object());
  auto* face = button->Object().GetComponent<engine::ui::Image>();
  if (face == nullptr) return;
  tweens.KillByTarget(face);
  // The tween's callbacks hold this reference and test it on each use, so they do nothing once the
  // image is gone.
  engine::Ref<engine::ui::Image> target(face);
  face->color = kIdleGrey;
  tweens
      .TweenColor([target] { return target ? target->color : engine::Color::White(); },
                  [target](engine::Color c) {
                    if (target) target->color = c;
                  },
                  engine::Color::White(), kPulseTime)
      .SetTarget(face)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .UseRealTime();
  Utilities::UiTweens::Scale(button->Object(), kPulseScale, kPulseTime, engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo);
}

// Brings every cell in line with the model and can be run again at any time. Colour, tick, picture
// and text are set outright and do not build on what the cell showed before.
void DailyRewardViewModel::AdjustDailyRewards() {
  Views::DailyRewardView* v = view.Get();
  if (v == nullptr) return;
  Models::DailyRewardModel& model = Model();
  // Undoes the disabling of an earlier layout; the taken and cannot-open cases below switch the
  // button off again.
  if (v->takeRewardButton) v->takeRewardButton->SetInteractable(true);
  const auto& days = model.Days();
  Managers::ShopManager* shop = Managers::ShopManager::Instance();
  // playedDay counts from 1 and cells from 0. With playedDay 3, today is 2: cells 0 and 1 are
  // past, cell 2 is today's and the rest are to come. With playedDay 0, today is -1, which matches
  // no cell.
  const std::int32_t today = model.playedDay() - 1;
  for (std::size_t i = 0; i < v->dailyRewardItemsDataList.size(); ++i) {
    Models::DailyRewardItemModel* cell = v->dailyRewardItemsDataList[i].Get();
    if (cell == nullptr) continue;
    // A cell beyond the end of the calendar keeps the data it already holds.
    if (i < days.size()) cell->dailyRewardItemData = days[i];
    const Models::DailyRewardItemData& data = cell->dailyRewardItemData;
    engine::ui::Image* face =
        i < v->dailyRewardImages.size() ? v->dailyRewardImages[i].Get() : nullptr;
    const auto day = static_cast<std::int32_t>(i);
    // Days already past (and every day once the calendar has ended).
    const bool past = model.playedDay() == 0 || day < today;
    if (face != nullptr) face->color = past ? kTakenGrey : engine::Color::White();
    if (cell->okImage) cell->okImage->Object().SetActive(past);
    // An item takes precedence over coins: coinReward is shown just when rewardedItem is empty.
    if (!data.rewardedItem.empty()) {
      const Models::ShopItemModel* entry =
          shop != nullptr ? shop->Find(data.rewardedItem) : nullptr;
      // Stays null without a shop, an entry or an item behind the entry; the cell then shows the
      // raw rewardedItem text as its name.
      const Models::ItemData* item = entry != nullptr ? entry->Item() : nullptr;
      if (cell->thumbail) {
        cell->thumbail->picture = ItemPicture(item);
        cell->thumbail->color = kItemIconColor;
      }
      if (cell->infoText)
        cell->infoText->text = item != nullptr ? item->itemName : data.rewardedItem;
    } else {
      if (cell->thumbail) {
        cell->thumbail->picture = "icon_coin";
        cell->thumbail->color = engine::Color::White();
      }
      if (cell->infoText) {
        cell->infoText->text = "+" + Utilities::DisplayFormat::Number(data.coinReward);
      }
    }
    if (day != today) continue;
    // Today is not `past`, so the loop has left its cell white and without a tick; a taken reward
    // is marked here.
    if (model.TakenToday()) {
      if (v->takeRewardButton) v->takeRewardButton->SetInteractable(false);
      if (cell->okImage) cell->okImage->Object().SetActive(true);
      if (face != nullptr) face->color = kTakenGrey;
      StopTweens();
    } else if (face != nullptr) {
      Utilities::UiTweens::Scale(face->Object(), kPulseScale, kPulseTime, engine::Ease::InOutSine)
          .SetLoops(-1, engine::LoopType::Yoyo);
    }
  }
  // Comes after the loop so that it has the last word over the button being enabled at the top.
  if (!model.CanOpen() && v->takeRewardButton) v->takeRewardButton->SetInteractable(false);
}

void DailyRewardViewModel::TakeRewardButtonClick() {
  Models::DailyRewardModel& model = Model();
  if (!model.CanOpen() || model.TakenToday()) return;
  // When the reward cannot be taken, the popup stays open with its pulses running and nothing
  // marked.
  if (!model.TakeReward()) return;
  StopTweens();
  if (Views::DailyRewardView* v = view.Get()) {
    // A playedDay of 0 would give -1, which as size_t is larger than any list, so both bounds
    // tests below would turn it away.
    const auto today = static_cast<std::size_t>(model.playedDay() - 1);
    if (v->takeRewardButton) v->takeRewardButton->SetInteractable(false);
    if (today < v->dailyRewardImages.size() && v->dailyRewardImages[today]) {
      v->dailyRewardImages[today]->color = kTakenGrey;
    }
    if (today < v->dailyRewardItemsDataList.size()) {
      if (auto* cell = v->dailyRewardItemsDataList[today].Get(); cell != nullptr && cell->okImage) {
        cell->okImage->Object().SetActive(true);
      }
    }
  }
  model.Close();
}

}  // namespace ViewModels
