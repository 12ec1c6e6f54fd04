#pragma once
// The top bar's view: the coin counter (with its coin-shop button and its
// sliding panel), the level label, the cartridges label, the head-shot
// distance label, the settings and vision buttons and the left and right
// touch guides. Designer-set; each may be absent.
//
// The head-shot distance label is shown with ShowHeadDistanceIndicator
// (the shot-distance display calls it through the interface manager) and
// hidden with HideHeadDistanceIndicator (also when a result popup opens).
//
// `shade`, the light band behind the labels, is hidden while the scope's
// crosshair shows (the interface manager's crossHair), so nothing but the
// labels is drawn across the scope.
//
// The top bar is part of the screen from the first frame, not a popup: it
// opens at once, at full size, without the popup's growing animation (which
// would show it small in the middle of the screen for the first frames).

#include <string>

#include "ui/framework/AnimatedView.h"
#include "ui/framework/ViewParts.h"

namespace Views {

class SlidingPanel;

class TopBarView final : public Veldmark::Views::AnimatedView {
 public:
  static void Describe(engine::ComponentType<TopBarView>& type);

  using AnimatedView::Open;

  engine::Ref<engine::SceneObject> targetLockContainer;
  engine::Ref<engine::ui::Button> moneyIndicatorShopButton;
  engine::Ref<SlidingPanel> moneyIndicatorAnimator;
  engine::Ref<engine::ui::Text> levelIndicator;
  engine::Ref<engine::ui::Text> headdistanceIndicator;
  engine::Ref<engine::ui::Text> bulletIndicator;
  engine::Ref<engine::ui::Text> moneyIndicator;
  engine::Ref<engine::ui::Button> settingsButton;
  engine::Ref<engine::ui::Button> visionButton;
  engine::Ref<engine::ui::Text> visionButtonCaption;
  engine::Ref<engine::SceneObject> rightTouchLine;
  engine::Ref<engine::SceneObject> leftTouchLine;
  engine::Ref<engine::SceneObject> shade;

  // Shows the head-shot distance label with `text` ("HEADSHOT 125 m").
  void ShowHeadDistanceIndicator(const std::string& text);
  void HideHeadDistanceIndicator();
  bool HeadDistanceIndicatorShown() const;

 protected:
  void Open(engine::Callback<> onComplete) override;
  void AfterFrame() override;
};

}  // namespace Views
