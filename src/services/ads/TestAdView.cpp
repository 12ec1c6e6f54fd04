/*
 * Draws the test ads as canvas objects under one root that outlives scene loads. The SDK pushes
 * its state into Update, which compares it with what is built, creates or destroys the banner and
 * the full-screen ad to match, and then refreshes the countdown. The buttons lead back: a press
 * calls PressClose or PressSkip on the SDK, which checks the time itself and, if the press counts,
 * ends up in Update again. The pointers into the full-screen ad are valid only while it is built,
 * and which of them are set depends on its kind.
 */
#include "services/ads/TestAdView.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "services/ads/SimulatedAdSdk.h"

namespace AdSettings {
namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::Vec2;

constexpr Color kBadge{0.98f, 0.76f, 0.12f, 1.0f};
constexpr Color kInk{0.13f, 0.13f, 0.15f, 1.0f};
constexpr Color kPaper{0.97f, 0.97f, 0.97f, 1.0f};
constexpr Color kBlue{0.10f, 0.45f, 0.91f, 1.0f};
constexpr Color kShade{0.05f, 0.06f, 0.08f, 0.97f};

engine::SceneObject* Box(engine::SceneObject* parent, const char* name, Color color) {
  engine::SceneObject* o = parent->GetWorld().CreateObject(name, parent);
  o->AddComponent<ui::UiRect>();
  o->AddComponent<ui::Image>()->color = color;
  return o;
}

// The text fills its parent, so the parent's rectangle decides where it stands. The component is
// returned for captions that Update rewrites.
ui::Text* Label(engine::SceneObject* parent, const char* name, const std::string& text, float size,
                Color color, bool bold = true) {
  engine::SceneObject* o = parent->GetWorld().CreateObject(name, parent);
  o->AddComponent<ui::UiRect>()->Stretch();
  auto* t = o->AddComponent<ui::Text>();
  t->text = text;
  t->font = bold ? "DejaVuSans-Bold" : "DejaVuSans";
  t->fontSize = size;
  t->color = color;
  t->alignment = ui::Text::Align::MiddleCenter;
  t->shrinkToFit = true;
  return t;
}

ui::UiRect& Rect(engine::SceneObject* o) {
  return *o->GetComponent<ui::UiRect>();
}

// The yellow "Test Ad" tag every test ad carries.
void Badge(engine::SceneObject* parent, Vec2 anchor, Vec2 offset, Vec2 pivot) {
  engine::SceneObject* tag = Box(parent, "TestAdBadge", kBadge);
  Rect(tag).Place(anchor, {150, 44}, offset, pivot);
  Label(tag, "Text", "Test Ad", 26, kInk);
}

engine::SceneObject* MakeButton(engine::SceneObject* parent, const char* name,
                                const std::string& caption, Color color, Color ink,
                                SimulatedAdSdk& sdk, bool close) {
  engine::SceneObject* b = Box(parent, name, color);
  auto* button = b->AddComponent<ui::Button>();
  // A press that takes effect runs through Close and Update, and so DestroyFullScreen, before the
  // handler returns. Nothing after the call may rely on this button.
  button->onClick.Add(engine::Callback<>::Owned(&sdk, [&sdk, close] {
    if (close) {
      sdk.PressClose();
    } else {
      sdk.PressSkip();
    }
  }));
  Label(b, "Text", caption, 30, ink);
  return b;
}

}  // namespace

TestAdView::TestAdView(SimulatedAdSdk& sdk) : sdk_(sdk) {
  engine::World& world = sdk.GetWorld();
  root_ = world.CreateObject("TestAds");
  root_->AddComponent<ui::Canvas>()->sortOrder = kSortOrder;
  root_->AddComponent<ui::UiRect>()->Stretch();
  world.MarkSurvivesSceneLoads(*root_);
}

TestAdView::~TestAdView() {
  // Destroying the root takes down whatever hangs below it; while the world quits, its objects are
  // left alone.
  if (root_ != nullptr && !sdk_.GetWorld().IsQuitting()) sdk_.GetWorld().Destroy(root_);
}

void TestAdView::Update(bool banner, std::optional<Managers::AdType> fullScreen,
                        double shownSeconds) {
  if (banner && banner_ == nullptr) BuildBanner();
  if (!banner && banner_ != nullptr) {
    sdk_.GetWorld().Destroy(banner_);
    banner_ = nullptr;
  }
  // Rebuilds only on a change of kind, so per-frame calls keep the same objects. Two ads of one
  // kind in a row still get a fresh build, because the SDK calls Update with no ad when the first
  // closes.
  if (fullScreen != built_) {
    DestroyFullScreen();
    if (fullScreen == Managers::AdType::Interstitial) BuildInterstitial();
    if (fullScreen == Managers::AdType::Rewarded) BuildRewarded();
    built_ = fullScreen;
  }
  if (!built_) return;
  if (*built_ == Managers::AdType::Interstitial) {
    // The number is rounded up: 0.5 s after showing, 1.5 s remain and the box reads 2. The close
    // button replaces it at 2 s, the same limit PressClose tests.
    const double left = SimulatedAdSdk::kInterstitialCloseSeconds - shownSeconds;
    closeButton_->SetActive(left <= 0.0);
    countdownBox_->SetActive(left > 0.0);
    countdown_->text = fmt::format("{}", static_cast<int>(std::ceil(std::max(left, 0.0))));
    return;
  }
  // At 3.2 s shown, 1.8 s remain: the caption reads "Reward in 2 s" and the bar stands at 3.2 / 5
  // = 0.64.
  const double left = SimulatedAdSdk::kRewardedCountdownSeconds - shownSeconds;
  const bool done = left <= 0.0;
  closeButton_->SetActive(done);
  skipButton_->SetActive(!done);
  countdown_->text =
      done ? "Reward granted"
           : fmt::format("Reward in {} s", static_cast<int>(std::ceil(std::max(left, 0.0))));
  progress_->fillAmount = static_cast<float>(
      std::clamp(shownSeconds / SimulatedAdSdk::kRewardedCountdownSeconds, 0.0, 1.0));
  rewardLine_->text =
      done ? "Close the ad to collect your reward" : "Watch to the end to earn your reward";
}

void TestAdView::BuildBanner() {
  // A 728 x 90 banner scaled to the canvas: a low strip along the bottom
  // edge, leaving the screens' bottom buttons above it.
  banner_ = Box(root_, "TestBanner", kPaper);
  Rect(banner_).Place({0.5f, 0.0f}, {880, 90}, {0, 0}, {0.5f, 0.0f});
  engine::SceneObject* edge = Box(banner_, "Edge", {0.75f, 0.75f, 0.78f, 1.0f});
  Rect(edge).Place({0.5f, 1.0f}, {880, 3}, {0, 0}, {0.5f, 1.0f});
  Badge(banner_, {0.0f, 0.5f}, {10, 0}, {0.0f, 0.5f});
  engine::SceneObject* line = sdk_.GetWorld().CreateObject("Line", banner_);
  // The side margins keep the text clear of its neighbours: the badge ends at 10 + 150 = 160,
  // inside 172, and the button takes 124 + 12 = 136 of the 150 on the right.
  line->AddComponent<ui::UiRect>()->Stretch(172, 10, 150, 10);
  Label(line, "Text", "Nice job! This is a test banner.", 32, kInk, false);
  engine::SceneObject* cta = Box(banner_, "Open", kBlue);
  Rect(cta).Place({1.0f, 0.5f}, {124, 60}, {-12, 0}, {1.0f, 0.5f});
  Label(cta, "Text", "OPEN", 28, kPaper);
}

void TestAdView::BuildInterstitial() {
  fullScreen_ = Box(root_, "TestInterstitial", kShade);
  Rect(fullScreen_).Stretch();
  engine::SceneObject* card = Box(fullScreen_, "Card", kPaper);
  Rect(card).Place({0.5f, 0.5f}, {1120, 720});
  Badge(card, {0.0f, 1.0f}, {24, -24}, {0.0f, 1.0f});
  engine::SceneObject* art = Box(card, "Picture", {0.16f, 0.55f, 0.36f, 1.0f});
  Rect(art).Place({0.5f, 1.0f}, {1000, 360}, {0, -100}, {0.5f, 1.0f});
  Label(art, "Text", "Test Interstitial", 72, kPaper);
  engine::SceneObject* body = sdk_.GetWorld().CreateObject("Body", card);
  body->AddComponent<ui::UiRect>()->Place({0.5f, 0.0f}, {1000, 120}, {0, 150}, {0.5f, 0.0f});
  Label(body, "Text", "This is a test interstitial ad. Real ads appear here in the live game.", 34,
        kInk, false);
  // A plain box without a Button, so it does nothing when pressed.
  engine::SceneObject* cta = Box(card, "Install", kBlue);
  Rect(cta).Place({0.5f, 0.0f}, {420, 90}, {0, 40}, {0.5f, 0.0f});
  Label(cta, "Text", "INSTALL", 38, kPaper);
  closeButton_ =
      MakeButton(fullScreen_, "Close", "X", {0.2f, 0.2f, 0.22f, 1.0f}, kPaper, sdk_, true);
  Rect(closeButton_).Place({1.0f, 1.0f}, {96, 96}, {-40, -40}, {1.0f, 1.0f});
  // Sits exactly where the close button is; Update keeps one of the two active.
  countdownBox_ = Box(fullScreen_, "Countdown", {0.2f, 0.2f, 0.22f, 1.0f});
  Rect(countdownBox_).Place({1.0f, 1.0f}, {96, 96}, {-40, -40}, {1.0f, 1.0f});
  countdown_ = Label(countdownBox_, "Text", "2", 44, kPaper);
}

void TestAdView::BuildRewarded() {
  fullScreen_ = Box(root_, "TestRewarded", kShade);
  Rect(fullScreen_).Stretch();
  Badge(fullScreen_, {0.0f, 1.0f}, {40, -40}, {0.0f, 1.0f});
  engine::SceneObject* video = Box(fullScreen_, "Video", {0.12f, 0.22f, 0.42f, 1.0f});
  Rect(video).Place({0.5f, 0.5f}, {1280, 720}, {0, 20});
  Label(video, "Text", "Test Rewarded Video", 84, kPaper);
  engine::SceneObject* line = sdk_.GetWorld().CreateObject("RewardLine", video);
  line->AddComponent<ui::UiRect>()->Place({0.5f, 0.0f}, {1200, 80}, {0, 60}, {0.5f, 0.0f});
  // Left empty, as the Update call that builds the ad also fills in the texts.
  rewardLine_ = Label(line, "Text", "", 36, {0.85f, 0.9f, 1.0f, 1.0f}, false);
  engine::SceneObject* bar = Box(fullScreen_, "Progress", {0.3f, 0.3f, 0.33f, 1.0f});
  Rect(bar).Place({0.5f, 0.5f}, {1280, 14}, {0, -350});
  engine::SceneObject* fill = Box(bar, "Fill", kBadge);
  Rect(fill).Stretch();
  // Box has already added the Image; the rectangle spans the whole bar and fillAmount decides how
  // much of it is drawn.
  progress_ = fill->GetComponent<ui::Image>();
  progress_->type = ui::Image::Type::Filled;
  progress_->fillMethod = ui::Image::FillMethod::Horizontal;
  progress_->fillAmount = 0.0f;
  engine::SceneObject* count = sdk_.GetWorld().CreateObject("Countdown", fullScreen_);
  // Starts at 210 to clear the badge, which ends at 40 + 150 = 190.
  count->AddComponent<ui::UiRect>()->Place({0.0f, 1.0f}, {420, 60}, {210, -40}, {0.0f, 1.0f});
  countdown_ = Label(count, "Text", "", 34, kPaper);
  skipButton_ =
      MakeButton(fullScreen_, "Skip", "Skip", {0.2f, 0.2f, 0.22f, 1.0f}, kPaper, sdk_, false);
  Rect(skipButton_).Place({1.0f, 1.0f}, {200, 80}, {-40, -40}, {1.0f, 1.0f});
  closeButton_ = MakeButton(fullScreen_, "Close", "X", kPaper, kInk, sdk_, true);
  Rect(closeButton_).Place({1.0f, 1.0f}, {96, 96}, {-40, -40}, {1.0f, 1.0f});
}

// Also runs when no ad was built, hence the null check. Everything cleared here lies below
// fullScreen_, so one Destroy covers it, and a pointer left set would outlive its object.
void TestAdView::DestroyFullScreen() {
  if (fullScreen_ != nullptr) sdk_.GetWorld().Destroy(fullScreen_);
  fullScreen_ = nullptr;
  closeButton_ = skipButton_ = countdownBox_ = nullptr;
  countdown_ = nullptr;
  progress_ = nullptr;
  rewardLine_ = nullptr;
}

}  // namespace AdSettings
