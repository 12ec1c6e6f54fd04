/*
 * Lays out one page of level pins for the player's progress and then animates the trail to the
 * next level. Initialize derives the page from the level count, sets each pin, and starts
 * C_TrailAnimation if the object is active; that routine lights the dots, highlights the next pin
 * and brings the buttons back. playedLevel and levelRangeFactor are stored first because the
 * routine reads them after its wait. Enabling connects the buttons and disabling drops them, while
 * the continue callback is held until the first accepted tap takes it.
 */
#include "ui/screens/map/MapView.h"

#include <functional>
#include <string>
#include <utility>

#include "core/EngineExtensions.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/ScrollArea.h"
#include "ui/UIManager.h"
#include "ui/framework/OnOffIndicator.h"
#include "ui/framework/ScaleAnimation.h"
#include "ui/framework/UIModule.h"
#include "ui/framework/ViewParts.h"
#include "ui/screens/common/UiTweens.h"
#include "ui/screens/dailyreward/DailyRewardModel.h"
#include "ui/screens/lootbox/LootBoxManager.h"
#include "ui/screens/map/LevelPinView.h"

// Sections: registration, set-up, buttons, the trail animation, highlights.

namespace Views {
namespace {

using Veldmark::Animations::ScaleAnimation;
using Veldmark::Views::SetShown;

// Takes the level number as printed on the pin, counted from 1, so callers with a zero-based index
// add 1. Without a manager no level has a box.
bool HasLootBox(std::int32_t level) {
  const Managers::LootBoxManager* boxes = Managers::LootBoxManager::Instance();
  return boxes != nullptr && boxes->HasLootBox(level);
}

// Without a UI module every screen counts as absent, so buttons that depend on one stay hidden.
bool SceneHas(std::string_view screen) {
  const Veldmark::Core::UIModule* module = Veldmark::Core::UIModule::Instance();
  return module != nullptr && module->Has(screen);
}

// Sets the dots and the pin together, so a trail is never left half lit when a page is laid out at
// once.
void SetTrailState(PinTrail& trail, bool passed) {
  for (auto& dot : trail.indicators) {
    if (dot) dot->SetState(passed);
  }
  if (trail.pinView) trail.pinView->SetState(passed);
}

}  // namespace

// --- Registration ---------------------------------------------------------------

void PinTrail::Describe(engine::RecordType<PinTrail>& type) {
  type.Field("scroll", &PinTrail::scroll);
  type.Field("highlight", &PinTrail::highlight);
  type.Field("pinView", &PinTrail::pinView);
  type.Field("indicators", &PinTrail::indicators);
}

void MapView::Describe(engine::ComponentType<MapView>& type) {
  // The callback and the level counters are left out, since Initialize fills them at run time.
  type.Field("shopButton", &MapView::shopButton);
  type.Field("continueButton", &MapView::continueButton);
  type.Field("dailyRewardButton", &MapView::dailyRewardButton);
  type.Field("leaderBoardButton", &MapView::leaderBoardButton);
  type.Field("mapScrollRect", &MapView::mapScrollRect);
  type.Field("trailPoints", &MapView::trailPoints);
  type.Field("loopBackPinTrail", &MapView::loopBackPinTrail);
  type.Operation("ContinueButtonClick", &MapView::ContinueButtonClick);
}

// --- Set-up -----------------------------------------------------------------------

void MapView::Initialize(std::int32_t lastPlayedLevel, engine::Callback<> onContinueClicked) {
  continueCallback = std::move(onContinueClicked);
  // A negative level would give negative remainders below and index outside trailPoints, so it
  // counts as 0.
  playedLevel = lastPlayedLevel < 0 ? 0 : lastPlayedLevel;
  const auto n = static_cast<std::int32_t>(trailPoints.size());
  // This must come before the divisions by n. Continue is still enabled, so a map without pins
  // does not trap the player.
  if (n == 0) {
    Extensions::EngineExtensions::LogWarning(*this, "has no pins");
    if (continueButton) continueButton->SetInteractable(true);
    return;
  }
  const std::int32_t L = playedLevel;
  // With 10 pins and L = 23 the factor is 2, minLevel 20 and maxLevel 30, so the page shows levels
  // 21 to 30.
  levelRangeFactor = L / n;
  minLevel = n * levelRangeFactor;
  maxLevel = n * (levelRangeFactor + 1);

  for (std::int32_t i = minLevel; i < maxLevel; ++i) {
    // minLevel is a multiple of n, so i % n runs from 0 to n - 1 and visits each pin once.
    PinTrail& trail = trailPoints[static_cast<std::size_t>(i % n)];
    SetHighlightState(trail, false, false);
    if (trail.pinView) {
      trail.pinView->SetPinText(std::to_string(i + 1));
      trail.pinView->SetLootBoxLevel(HasLootBox(i + 1), i < L);
    }
    // i is zero-based and L counts the levels passed: with L = 23, i = 20 to 22 (pins 21 to 23)
    // are lit and pin 24 is next.
    SetTrailState(trail, i < L);
  }
  // Index L % n is the next level's pin: 23 % 10 = 3, the fourth pin, which reads 24.
  SetScroll(trailPoints[static_cast<std::size_t>(L % n)].scroll);

  SetHighlightState(loopBackPinTrail, false, false);
  const bool firstPage = levelRangeFactor == 0;
  // The first page has no previous page to lead back to, so the loop-back pin and its dots are
  // hidden.
  if (loopBackPinTrail.pinView) loopBackPinTrail.pinView->Object().SetActive(!firstPage);
  for (auto& dot : loopBackPinTrail.indicators) {
    if (dot) dot->Object().SetActive(!firstPage);
  }
  if (firstPage) {
    // The map is shown after a won level, so L >= 1 here; a fresh player
    // (L = 0) gets no highlight rather than a pin before the first.
    if (L >= 1) SetHighlightState(trailPoints[static_cast<std::size_t>(L - 1)], true, false);
  } else {
    if (LevelPinView* pin = loopBackPinTrail.pinView.Get()) {
      // minLevel, read as a number from 1, is the last level of the previous page: 20 on the page
      // that starts with 21.
      pin->SetPinText(std::to_string(minLevel));
      pin->SetLootBoxLevel(HasLootBox(minLevel), minLevel < L);
    }
    SetTrailState(loopBackPinTrail, true);
    // With L = 23 the level just won is at index 2. With L = 20 the index would be -1, as that
    // level sits on the previous page, so the loop-back pin takes the highlight.
    if (L % n != 0) {
      SetHighlightState(trailPoints[static_cast<std::size_t>(L % n - 1)], true, false);
    } else {
      SetHighlightState(loopBackPinTrail, true, false);
    }
  }

  if (continueButton) continueButton->SetInteractable(true);
  // The calendar's button only while it has a day to offer.
  auto* module = Veldmark::Core::UIModule::Instance();
  auto* daily = module != nullptr ? module->GetModel<Models::DailyRewardModel>() : nullptr;
  SetShown(dailyRewardButton,
           SceneHas("DailyRewardViewModel") && daily != nullptr && daily->CanOpen());
  // A second Initialize would otherwise leave two animations working on the same dots and buttons.
  if (trailRoutine_) StopRoutine(trailRoutine_);
  trailRoutine_ = {};
  // On an inactive object no animation starts, and the page stays as laid out above.
  if (Object().ActiveInHierarchy()) trailRoutine_ = StartRoutine(C_TrailAnimation());
}

float MapView::Scroll() const {
  return mapScrollRect ? mapScrollRect->NormalizedPosition() : 0.0f;
}

void MapView::SetScroll(float value) {
  if (!mapScrollRect) return;
  // The position is a share of the content's height beyond the view, known
  // only once the content has been laid out.
  if (auto* canvas = GetWorld().GetService<engine::ui::CanvasSystem>()) canvas->Layout();
  mapScrollRect->SetNormalizedPosition(value);
}

// --- Buttons ------------------------------------------------------------------------

void MapView::ContinueButtonClick() {
  if (continueButton) {
    // A disabled button also blocks calls that do not come from a tap, as this method is
    // registered as an operation.
    if (!continueButton->interactable) return;
    continueButton->SetInteractable(false);
  }
  // The member is emptied before the call, so a callback that runs Initialize again can store a
  // new action without it being wiped afterwards.
  engine::Callback<> callback = std::exchange(continueCallback, {});
  callback.Invoke();
}

void MapView::OnEnabled() {
  // Clearing first keeps a repeated enabling from connecting a button twice, which would run its
  // action twice per tap.
  buttons_.Clear();
  auto connect = [this](engine::ui::Button* button, std::function<void()> action) {
    if (button == nullptr) return;
    buttons_.Add(Veldmark::Core::Subscription::To(
        *button, button->onClick, engine::Callback<>::Owned(this, std::move(action))));
  };
  if (continueButton) continueButton->SetInteractable(true);
  connect(continueButton.Get(), [this] { ContinueButtonClick(); });
  connect(dailyRewardButton.Get(), [] {
    if (auto* ui = Managers::UIManager::Instance()) ui->DailyRewardPopupOpen({});
  });
  connect(leaderBoardButton.Get(), [] {
    if (auto* ui = Managers::UIManager::Instance()) ui->ShowLeaderBoard({});
  });
  connect(shopButton.Get(), [] {
    if (auto* ui = Managers::UIManager::Instance()) ui->ShowShopPopup({});
  });
}

void MapView::OnDisabled() {
  buttons_.Clear();
  trailRoutine_ = {};
}

void MapView::OnDestroyed() {
  buttons_.Clear();
}

// --- The trail animation ---------------------------------------------------------------

engine::Routine MapView::C_TrailAnimation() {
  SetShown(continueButton, false);
  SetShown(shopButton, false);
  SetShown(leaderBoardButton, false);
  co_await engine::WaitRealSeconds{0.5f};

  const auto n = static_cast<std::int32_t>(trailPoints.size());
  PinTrail& target = trailPoints[static_cast<std::size_t>(playedLevel % n)];
  // Here the highlight sits on the loop-back pin and must go before the next pin gets it.
  if (levelRangeFactor > 0 && playedLevel % n == 0) {
    SetHighlightState(loopBackPinTrail, false, false);
  }
  const std::size_t dots = target.indicators.size();
  for (auto& dot : target.indicators) {
    if (dot) dot->SetState(true);
    // Each dot takes an equal share of one second: 4 dots wait 0.25 s each. An empty entry still
    // uses its share, and with no dots the loop, and so the division, is skipped.
    co_await engine::WaitRealSeconds{1.0f / static_cast<float>(dots)};
  }
  SetHighlightState(target, true, true);
  ShowPopInButtons();
  // Animating() reads this handle, so it is cleared once the buttons are back.
  trailRoutine_ = {};
}

void MapView::ShowPopInButtons() {
  // The scale is set to 0 after activation so that the button grows from nothing, whatever scale
  // it had before.
  auto pop = [](engine::ui::Button* button) {
    if (button == nullptr) return;
    engine::SceneObject& object = button->Object();
    object.SetActive(true);
    ScaleAnimation::SetUniformScale(object, 0.0f);
    Utilities::UiTweens::Scale(object, 1.0f, 0.2f, engine::Ease::OutBack);
  };
  if (SceneHas("LeaderBoardViewModel")) pop(leaderBoardButton.Get());
  if (SceneHas("ShopViewModel")) pop(shopButton.Get());
  pop(continueButton.Get());
}

// --- Highlights -------------------------------------------------------------------------

void MapView::SetHighlightState(PinTrail& pinTrail, bool highlighted, bool animated) {
  engine::SceneObject* ring = pinTrail.highlight.Get();
  if (ring == nullptr) return;
  engine::TweenRunner& tweens = engine::Tweens(ring->GetWorld());
  // Ends the endless pulse or a shrink still under way. Initialize relies on this: it hides every
  // ring and then shows one, whose pending shrink would otherwise switch it off.
  tweens.KillByTarget(ring);
  if (highlighted) {
    ring->SetActive(true);
    if (!animated) {
      ScaleAnimation::SetUniformScale(*ring, 1.0f);
      return;
    }
    engine::Ref<engine::SceneObject> target(ring);
    // The pulse starts only after the ring has grown to 1, then swings between 1 and 1.2 until the
    // next call stops it. The handle is tested because the ring may be gone by then.
    Utilities::UiTweens::Scale(*ring, 1.0f, 0.25f, engine::Ease::OutBack).OnComplete([target] {
      if (!target) return;
      Utilities::UiTweens::Scale(*target, 1.2f, 0.5f, engine::Ease::InOutSine)
          .SetLoops(engine::kInfiniteLoops, engine::LoopType::Yoyo);
    });
    return;
  }
  engine::Ref<engine::SceneObject> target(ring);
  // Deactivation waits for the shrink to end, or the ring would vanish at once.
  Utilities::UiTweens::Scale(*ring, 0.0f, 0.25f, engine::Ease::InBack).OnComplete([target] {
    if (target) target->SetActive(false);
  });
}

}  // namespace Views
