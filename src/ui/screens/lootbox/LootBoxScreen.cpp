// The loot-box screen: the box's animation, the view and the view model.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/UiRect.h"
#include "persistence/InventoryManager.h"
#include "ui/framework/DisplayFormat.h"
#include "ui/framework/ScaleAnimation.h"
#include "ui/framework/ViewParts.h"
#include "ui/screens/common/UiTweens.h"
#include "ui/screens/lootbox/LootBoxManager.h"
#include "ui/screens/lootbox/LootBoxView.h"
#include "ui/screens/lootbox/LootBoxViewModel.h"

namespace {

using Veldmark::Animations::ScaleAnimation;
using Veldmark::Views::SetShown;

engine::ui::UiRect* RectOf(engine::SceneObject* object) {
  return object != nullptr ? object->GetComponent<engine::ui::UiRect>() : nullptr;
}

// A missing marker or one without a rect counts as the origin, so callers need no check of their
// own.
engine::Vec2 PlaceOf(engine::SceneObject* marker) {
  const engine::ui::UiRect* rect = RectOf(marker);
  return rect != nullptr ? rect->position : engine::Vec2{};
}

void PutAt(engine::SceneObject* object, engine::Vec2 place) {
  if (engine::ui::UiRect* rect = RectOf(object)) rect->position = place;
}

// Moves the object's rect from where it is to `end` on real time.
engine::TweenHandle MoveTo(engine::SceneObject& object, engine::Vec2 end, float duration,
                           engine::Ease ease) {
  engine::Ref<engine::SceneObject> target(&object);
  // The start is read once, here, so an object that should fly from elsewhere must be put there
  // before the call.
  const engine::Vec2 start = PlaceOf(&object);
  return engine::Tweens(object.GetWorld())
      .TweenFloat([] { return 0.0f; },
                  [target, start, end](float t) {
                    // The tween runs from 0 to 1 and the place is computed from it. With an
                    // overshooting ease such as OutBack, t passes 1 for a moment: from 0 to 100, t
                    // = 1.1 gives 110 before it settles on 100.
                    if (target) {
                      PutAt(target.Get(),
                            {start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t});
                    }
                  },
                  1.0f, duration)
      .SetTarget(&object)
      .SetEase(ease)
      .UseRealTime();
}

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// The bright end of the ad button's pulse, and also its resting colour while no ad is ready.
constexpr engine::Color kAdPulseColor{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

namespace Behaviours {

void LootBoxBehaviour::Describe(engine::ComponentType<LootBoxBehaviour>& type) {
  type.Field("lid", &LootBoxBehaviour::lid);
  type.Field("lidOpenOffset", &LootBoxBehaviour::lidOpenOffset);
  type.Field("openSeconds", &LootBoxBehaviour::openSeconds);
}

void LootBoxBehaviour::OnCreated() {
  // The lid's place at creation is taken as closed, and the open place is this plus lidOpenOffset.
  // The lid must therefore stand closed in the scene.
  lidClosed_ = PlaceOf(lid.Get());
}

// Starts the opening animation and runs the callback when the lid lands. A second call drops the
// callback and the flight of the first. Without a lid the callback runs before this method
// returns.
void LootBoxBehaviour::Open(engine::Callback<> callback) {
  onOpened_ = std::move(callback);
  tween_.Kill();
  if (!lid) {
    OnLootBoxAnimationOpen();
    return;
  }
  // The box squashes, the lid springs up and tilts off; the lid is open at
  // the end of its flight.
  ScaleAnimation::SetUniformScale(Object(), 1.0f);
  // Two yoyo loops of half the time each: up to 1.08 and back to 1, ending together with the lid's
  // flight.
  Utilities::UiTweens::Scale(Object(), 1.08f, openSeconds * 0.5f, engine::Ease::OutSine)
      .SetLoops(2, engine::LoopType::Yoyo);
  const engine::Vec2 open{lidClosed_.x + lidOpenOffset.x, lidClosed_.y + lidOpenOffset.y};
  tween_ = MoveTo(*lid, open, openSeconds, engine::Ease::OutBack)
               .OnComplete(engine::Callback<>::Owned(this, [this] { OnLootBoxAnimationOpen(); }));
}

void LootBoxBehaviour::OnLootBoxAnimationOpen() {
  open_ = true;
  // The callback is moved out and the member cleared before the call, so it runs once and may
  // itself start another Open without its new callback being erased.
  engine::Callback<> callback = std::move(onOpened_);
  onOpened_ = {};
  callback.Invoke();
}

// Jumps to the end state without animation. The pending callback is dropped, not run, so a caller
// has to do its own follow-up.
void LootBoxBehaviour::ShowOpened() {
  tween_.Kill();
  onOpened_ = {};
  open_ = true;
  PutAt(lid.Get(), {lidClosed_.x + lidOpenOffset.x, lidClosed_.y + lidOpenOffset.y});
}

void LootBoxBehaviour::ShowClosed() {
  tween_.Kill();
  onOpened_ = {};
  open_ = false;
  PutAt(lid.Get(), lidClosed_);
  ScaleAnimation::SetUniformScale(Object(), 1.0f);
}

}  // namespace Behaviours

namespace Views {

void LootBoxView::Describe(engine::ComponentType<LootBoxView>& type) {
  type.Inherit<Veldmark::Views::AnimatedView>();
  type.Field("topTextView", &LootBoxView::topTextView);
  type.Field("adButtonsContainer", &LootBoxView::adButtonsContainer);
  type.Field("defaultButtonsContainer", &LootBoxView::defaultButtonsContainer);
  type.Field("claimWithAdButton", &LootBoxView::claimWithAdButton);
  type.Field("simpleClaimButton", &LootBoxView::simpleClaimButton);
  type.Field("simpleClaimButtonText", &LootBoxView::simpleClaimButtonText);
  type.Field("continueButton", &LootBoxView::continueButton);
  type.Field("shopButton", &LootBoxView::shopButton);
  type.Field("thumbnail", &LootBoxView::thumbnail);
  type.Field("thumbnailStart", &LootBoxView::thumbnailStart);
  type.Field("thumbnailEnd", &LootBoxView::thumbnailEnd);
  type.Field("shineEffect", &LootBoxView::shineEffect);
  type.Field("lootBox", &LootBoxView::lootBox);
  type.Field("lootBoxImage", &LootBoxView::lootBoxImage);
  type.Field("lootBoxClosed", &LootBoxView::lootBoxClosed);
  type.Field("lootBoxOpened", &LootBoxView::lootBoxOpened);
  type.Field("uiFillMask", &LootBoxView::uiFillMask);
}

void LootBoxView::SetFillLevel(float level) {
  // The mask covers the part still empty, so its amount is the reverse of the level: a level of
  // 0.8 gives 0.2. The clamp matters because a fill slightly above 1 still counts as full.
  if (uiFillMask) uiFillMask->fillAmount = 1.0f - std::clamp(level, 0.0f, 1.0f);
}

float LootBoxView::FillLevel() const {
  return uiFillMask ? 1.0f - uiFillMask->fillAmount : 0.0f;
}

}  // namespace Views

namespace ViewModels {

void LootBoxViewModel::Describe(engine::ComponentType<LootBoxViewModel>& type) {
  type.Field("view", &LootBoxViewModel::view);
  type.Field("noThanksButtonDelay", &LootBoxViewModel::noThanksButtonDelay);
}

std::string LootBoxViewModel::ProgressText(std::int32_t percent) {
  return "LOOT\n" + Utilities::DisplayFormat::Number(percent) + "%";
}

// Puts the view into the closed state first, then lays the opened state over it if the lid had
// already opened, and starts watching last. Later openings reuse the same view, so whatever an
// earlier one hid, moved, scaled or disabled has to be restored here.
void LootBoxViewModel::Bind() {
  Views::LootBoxView* v = view.Get();
  if (v == nullptr) return;
  Models::LootBoxModel& model = Model();
  const float fill = model.FillPercentage.Value();

  // OpenBox and ShowOpenedState switch the mask off, so it is switched on again for the next box.
  if (v->uiFillMask) {
    v->uiFillMask->SetEnabled(true);
  }
  v->SetFillLevel(fill);
  SetShown(v->shineEffect, false);
  SetShown(v->thumbnail, false);
  SetShown(v->lootBox, true);
  if (v->lootBox) v->lootBox->ShowClosed();
  if (engine::ui::Text* top = v->topTextView.Get()) {
    top->text.clear();
    // The text shrinks to nothing just before the box opens; without this reset a screen closed at
    // that point would come back with an invisible text.
    ScaleAnimation::SetUniformScale(top->Object(), 1.0f);
    progressAnimator = std::make_unique<Utilities::NumberAnimator>(top, 0.5f, &ProgressText);
    // Rounded, not cut off: a fill of two thirds reads 67, not 66.
    progressAnimator->InitializeValue(static_cast<std::int32_t>(std::lround(fill * 100.0f)));
  }
  PutAt(v->lootBoxImage.Get(), PlaceOf(v->lootBoxClosed.Get()));
  const bool full = model.ShowAdContainer.Value();
  SetShown(v->adButtonsContainer, full);
  SetShown(v->defaultButtonsContainer, !full);
  if (full) PrepareNoThanks();

  // Undoes the disabling in OnContinueClicked. The ad button is left out because OnAdStateChanged
  // decides its state when CanWatchAd is first watched below.
  for (engine::ui::Button* b :
       {v->shopButton.Get(), v->continueButton.Get(), v->simpleClaimButton.Get()}) {
    if (b != nullptr) b->SetInteractable(true);
  }
  OnClick(v->shopButton, [this] { Model().OpenShop(); });
  OnClick(v->continueButton, [this] { OnContinueClicked(); });
  OnClick(v->simpleClaimButton, [this] { OnContinueClicked(); });
  SetShown(v->claimWithAdButton, true);
  OnClick(v->claimWithAdButton, [this] { Model().ClaimWithAd(); });
  // Has to follow the resets above, which would otherwise close the lid and hide the item again.
  if (model.opened) ShowOpenedState();

  // The first call is skipped because the current fill is drawn already. Reacting to it would also
  // replay the opening when the screen returns from the shop with a full box. The other two
  // watches use their first call to set the starting state.
  Watch(model.FillPercentage, [this](bool init, const float& value) {
    if (!init) OnFillChanged(value);
  });
  Watch(model.CanWatchAd, [this](bool, const bool& ready) { OnAdStateChanged(ready); });
  Watch(model.Locked, [this](bool, const bool& locked) {
    if (Views::LootBoxView* lv = view.Get()) lv->ToggleScreenBlocker(locked);
  });
}

void LootBoxViewModel::OnContinueClicked() {
  // The view is fetched after Continue, since without a running fade Continue closes the screen
  // and runs the close action before it returns.
  Model().Continue();
  // Once on its way the screen takes no more taps while it fades.
  Views::LootBoxView* v = view.Get();
  if (v == nullptr || !Model().Resolved()) return;
  for (engine::ui::Button* b : {v->shopButton.Get(), v->continueButton.Get(),
                                v->simpleClaimButton.Get(), v->claimWithAdButton.Get()}) {
    if (b != nullptr) b->SetInteractable(false);
  }
}

// Stops the steps held by this view model, so none of them goes on to open a box or touch buttons
// after the screen has closed. The progress animator writes to the text and is dropped for the
// same reason.
void LootBoxViewModel::Unbind() {
  fillTween_.Kill();
  stepTween_.Kill();
  noThanksTween_.Kill();
  StopAdPulse();
  progressAnimator.reset();
  if (Views::LootBoxView* v = view.Get()) SetShown(v->lootBox, false);
}

// Animates bar and number to the new fill, and goes on to open the box when it is full. For a step
// from 0.8 to 1.0 the bar moves from 0.8 to 1 in half a second while the number heads from 80 to
// 100; a step to 0.6 ends at the fullness test.
void LootBoxViewModel::OnFillChanged(float value) {
  Views::LootBoxView* v = view.Get();
  if (v == nullptr) return;
  // Starts from the number on show, so bar and text agree even when a change arrives during an
  // earlier animation. Without a number the bar's own level is used.
  const float from =
      progressAnimator ? static_cast<float>(progressAnimator->Value()) / 100.0f : v->FillLevel();
  fillTween_.Kill();
  v->SetFillLevel(from);
  engine::Ref<Views::LootBoxView> target(v);
  fillTween_ = engine::Tweens(GetWorld())
                   .TweenFloat([from] { return from; },
                               [target](float f) {
                                 if (target) target->SetFillLevel(f);
                               },
                               value, 0.5f)
                   .SetTarget(v)
                   .SetEase(engine::Ease::Linear)
                   .UseRealTime();
  if (progressAnimator) {
    progressAnimator->UpdateValue(static_cast<std::int32_t>(std::lround(value * 100.0f)));
  }
  if (!Managers::LootBoxProgress::IsFull(value)) return;
  engine::ui::Text* top = v->topTextView.Get();
  // With no text to shrink there is nothing to wait for, so the box opens at once.
  if (top == nullptr) {
    OpenBox();
    return;
  }
  // The delay of 0.35 and the shrink of 0.2 end at 0.55 seconds, just after the bar's 0.5, so the
  // box opens once the bar has arrived.
  stepTween_ = Utilities::UiTweens::Scale(top->Object(), 0.0f, 0.2f, engine::Ease::InBack)
                   .SetDelay(0.35f)
                   .OnComplete(engine::Callback<>::Owned(this, [this] { OpenBox(); }));
}

// Swaps the percentage for the item's name and sends the box to its open place. The text is at
// scale zero by now, so the change of words is not seen until OnLidOpened grows it again.
void LootBoxViewModel::OpenBox() {
  Views::LootBoxView* v = view.Get();
  if (v == nullptr) return;
  if (v->uiFillMask) v->uiFillMask->SetEnabled(false);
  progressAnimator.reset();  // the item's name takes the percentage's place
  const Managers::InventoryManager* inventory = Managers::InventoryManager::Instance();
  const Models::ItemData* item =
      inventory != nullptr ? inventory->GetItemData(Model().RewardId.Value()) : nullptr;
  // Taps are blocked from here until the item has reached its place; OnLidOpened lifts the block.
  v->ToggleScreenBlocker(true);
  if (v->thumbnail && item != nullptr) v->thumbnail->picture = item->thumbnail;
  if (engine::ui::Text* top = v->topTextView.Get()) {
    // An id the inventory does not know still gives a title, the id itself in capitals, while the
    // thumbnail keeps the picture it had.
    top->text = item != nullptr ? Upper(item->itemName) : Upper(Model().RewardId.Value());
  }
  if (engine::SceneObject* box = v->lootBoxImage.Get()) {
    MoveTo(*box, PlaceOf(v->lootBoxOpened.Get()), 0.2f, engine::Ease::OutSine);
  }
  if (v->lootBox) {
    v->lootBox->Open(engine::Callback<>::Owned(this, [this] { OnLidOpened(); }));
  } else {
    OnLidOpened();
  }
}

// Settles the buttons once the item is visible. For an item already owned the ad offer goes and
// the plain button appears at once as CONTINUE. Otherwise that button is left to the delayed tween
// of PrepareNoThanks.
void LootBoxViewModel::ShowClaimButtons() {
  Views::LootBoxView* v = view.Get();
  if (v == nullptr) return;
  const bool owned = Model().rewardIsAlreadyUnlocked;
  SetShown(v->claimWithAdButton, !owned);
  if (owned && v->simpleClaimButton) {
    noThanksTween_.Kill();
    // Any tween still running on the button could overwrite the scale set next.
    engine::Tweens(GetWorld()).KillByTarget(&v->simpleClaimButton->Object());
    ScaleAnimation::SetUniformScale(v->simpleClaimButton->Object(), 1.0f);
    SetShown(&v->simpleClaimButton->Object(), true);
    if (v->simpleClaimButtonText) v->simpleClaimButtonText->text = "CONTINUE";
  }
}

void LootBoxViewModel::OnLidOpened() {
  Views::LootBoxView* v = view.Get();
  if (v == nullptr) return;
  // Stored in the model, not the view, so that Bind finds it after a visit to the shop and shows
  // the open box.
  Model().opened = true;
  ShowClaimButtons();
  if (engine::ui::Text* top = v->topTextView.Get()) {
    Utilities::UiTweens::Scale(top->Object(), 1.0f, 0.2f, engine::Ease::OutBack);
  }
  engine::ui::Image* thumb = v->thumbnail.Get();
  if (thumb == nullptr) {
    SetShown(v->shineEffect, true);
    v->ToggleScreenBlocker(false);
    return;
  }
  // MoveTo reads its start from the current place, so the thumbnail is put at its start marker
  // first.
  PutAt(&thumb->Object(), PlaceOf(v->thumbnailStart.Get()));
  ScaleAnimation::SetUniformScale(thumb->Object(), 0.0f);
  thumb->Object().SetActive(true);
  Utilities::UiTweens::Scale(thumb->Object(), 1.0f, 0.2f, engine::Ease::OutBack);
  stepTween_ = MoveTo(thumb->Object(), PlaceOf(v->thumbnailEnd.Get()), 0.2f, engine::Ease::OutSine)
                   .OnComplete(engine::Callback<>::Owned(this, [this] {
                     Views::LootBoxView* lv = view.Get();
                     if (lv == nullptr) return;
                     SetShown(lv->shineEffect.Get(), true);
                     // The blocker takes the state of Locked instead of simply dropping, so a
                     // claim that is waiting for its ad keeps the screen blocked.
                     lv->ToggleScreenBlocker(Model().Locked.Value());
                   }));
}

// Sets directly what OpenBox and OnLidOpened reach through their animations. A change to the final
// look in those methods is needed here too. The text's scale is not touched, since Bind has just
// set it to 1.
void LootBoxViewModel::ShowOpenedState() {
  Views::LootBoxView* v = view.Get();
  if (v == nullptr) return;
  if (v->uiFillMask) v->uiFillMask->SetEnabled(false);
  // Bind has just made a new animator for the percentage; left alive, it could write over the
  // item's name.
  progressAnimator.reset();
  const Managers::InventoryManager* inventory = Managers::InventoryManager::Instance();
  const Models::ItemData* item =
      inventory != nullptr ? inventory->GetItemData(Model().RewardId.Value()) : nullptr;
  if (engine::ui::Text* top = v->topTextView.Get()) {
    top->text = item != nullptr ? Upper(item->itemName) : Upper(Model().RewardId.Value());
  }
  PutAt(v->lootBoxImage.Get(), PlaceOf(v->lootBoxOpened.Get()));
  if (v->lootBox) v->lootBox->ShowOpened();
  if (engine::ui::Image* thumb = v->thumbnail.Get()) {
    if (item != nullptr) thumb->picture = item->thumbnail;
    PutAt(&thumb->Object(), PlaceOf(v->thumbnailEnd.Get()));
    ScaleAnimation::SetUniformScale(thumb->Object(), 1.0f);
    thumb->Object().SetActive(true);
  }
  SetShown(v->shineEffect, true);
  ShowClaimButtons();
}

// Holds back the way out without an ad, so the button appears after noThanksButtonDelay. A delay
// below 0.1 shows it at once at full size.
void LootBoxViewModel::PrepareNoThanks() {
  Views::LootBoxView* v = view.Get();
  engine::ui::Button* button = v != nullptr ? v->simpleClaimButton.Get() : nullptr;
  if (button == nullptr) return;
  noThanksTween_.Kill();
  engine::SceneObject& object = button->Object();
  engine::Tweens(GetWorld()).KillByTarget(&object);
  if (noThanksButtonDelay < 0.1f) {
    ScaleAnimation::SetUniformScale(object, 1.0f);
    object.SetActive(true);
    return;
  }
  object.SetActive(false);
  // For an owned item the button stays hidden until ShowClaimButtons brings it back as CONTINUE;
  // there is no ad offer to decline.
  if (Model().rewardIsAlreadyUnlocked) return;
  ScaleAnimation::SetUniformScale(object, 0.0f);
  engine::Ref<engine::SceneObject> target(&object);
  engine::Ref<engine::ui::Text> label = v->simpleClaimButtonText;
  // With a delay of 2 the button starts to grow at 2 seconds and has its full size at 2.1. The
  // Refs guard against the button or label being gone by then.
  noThanksTween_ = Utilities::UiTweens::Scale(object, 1.0f, 0.1f, engine::Ease::OutBack)
                       .SetDelay(noThanksButtonDelay)
                       .OnStart([target, label] {
                         if (label) label->text = "NO THANKS";
                         if (target) target->SetActive(true);
                       });
}

// Both pulse tweens loop without end, so they run until they are killed here.
void LootBoxViewModel::StopAdPulse() {
  adColorTween_.Kill();
  adScaleTween_.Kill();
}

void LootBoxViewModel::OnAdStateChanged(bool canWatch) {
  Views::LootBoxView* v = view.Get();
  engine::ui::Button* button = v != nullptr ? v->claimWithAdButton.Get() : nullptr;
  if (button == nullptr) return;
  auto* image = button->GetComponent<engine::ui::Image>();
  // The old pulse is stopped before colour and scale are reset; otherwise it would write over the
  // resting values, and a repeated ready signal would start a second pulse on top.
  StopAdPulse();
  if (image != nullptr) image->color = kAdPulseColor;
  ScaleAnimation::SetUniformScale(button->Object(), 1.0f);
  if (canWatch) {
    if (image != nullptr) {
      image->color = kAdIdleColor;
      engine::Ref<engine::ui::Image> target(image);
      // Goes from the idle colour to white and back, half a second each way, in step with the
      // scale between 1 and 1.2.
      adColorTween_ = engine::Tweens(GetWorld())
                          .TweenColor([target] { return target ? target->color : kAdIdleColor; },
                                      [target](engine::Color c) {
                                        if (target) target->color = c;
                                      },
                                      kAdPulseColor, 0.5f)
                          .SetTarget(image)
                          .SetEase(engine::Ease::InOutSine)
                          .SetLoops(engine::kInfiniteLoops, engine::LoopType::Yoyo)
                          .UseRealTime();
    }
    adScaleTween_ =
        Utilities::UiTweens::Scale(button->Object(), 1.2f, 0.5f, engine::Ease::InOutSine)
            .SetLoops(engine::kInfiniteLoops, engine::LoopType::Yoyo);
  }
  // The second condition keeps the button dead when readiness changes after the opening was
  // resolved, during the fade for instance.
  button->SetInteractable(canWatch && !Model().Resolved());
}

}  // namespace ViewModels
