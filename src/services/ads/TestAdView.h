#pragma once
// The test ads of the simulated ad SDK, drawn over every screen by the
// interface canvas on a canvas of their own: a banner strip along the bottom
// edge, and the full-screen interstitial and rewarded ads with their
// countdowns, close and skip buttons. The SDK owns the view and tells it what
// is on screen each frame; the buttons call the SDK's PressClose and
// PressSkip. The objects survive scene loads and go with the view.

#include <optional>

#include "services/ads/AdType.h"

namespace engine {
class SceneObject;
namespace ui {
class Text;
class Image;
}  // namespace ui
}  // namespace engine

namespace AdSettings {

class SimulatedAdSdk;

class TestAdView {
 public:
  // Drawn above the game's screens and popups and their notices.
  static constexpr int kSortOrder = 3000;

  explicit TestAdView(SimulatedAdSdk& sdk);
  ~TestAdView();
  TestAdView(const TestAdView&) = delete;
  TestAdView& operator=(const TestAdView&) = delete;

  // `shownSeconds`: real seconds the full-screen ad has been up.
  void Update(bool banner, std::optional<Managers::AdType> fullScreen, double shownSeconds);

 private:
  void BuildBanner();
  void BuildInterstitial();
  void BuildRewarded();
  void DestroyFullScreen();

  SimulatedAdSdk& sdk_;
  engine::SceneObject* root_ = nullptr;
  engine::SceneObject* banner_ = nullptr;
  engine::SceneObject* fullScreen_ = nullptr;
  std::optional<Managers::AdType> built_;
  // Parts of the full-screen ad that change while it is up.
  engine::SceneObject* closeButton_ = nullptr;
  engine::SceneObject* skipButton_ = nullptr;
  engine::SceneObject* countdownBox_ = nullptr;
  engine::ui::Text* countdown_ = nullptr;
  engine::ui::Image* progress_ = nullptr;
  engine::ui::Text* rewardLine_ = nullptr;
};

}  // namespace AdSettings
