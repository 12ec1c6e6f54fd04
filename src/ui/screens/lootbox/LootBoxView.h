#pragma once
// The loot-box screen's view (an animated view) and the box's animation.
//
// LootBoxBehaviour: Open(callback) stores the callback and plays the box's
// opening (the lid springs up and away, the box bounces); at the moment the
// lid is open OnLootBoxAnimationOpen runs the stored callback once.
// ShowOpened() / ShowClosed() put the box in either state at once. All on
// real time.

#include "engine/core/Callback.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vec2.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/AnimatedView.h"
#include "ui/framework/ViewParts.h"

namespace Behaviours {

class LootBoxBehaviour final : public engine::Component {
 public:
  static void Describe(engine::ComponentType<LootBoxBehaviour>& type);

  // The lid, and where it rests open (its closed place is where it starts).
  engine::Ref<engine::SceneObject> lid;
  engine::Vec2 lidOpenOffset{0.0f, 150.0f};
  float openSeconds = 0.35f;

  void Open(engine::Callback<> callback);
  void OnLootBoxAnimationOpen();
  void ShowOpened();
  void ShowClosed();
  bool IsOpen() const { return open_; }

 protected:
  void OnCreated() override;

 private:
  engine::Callback<> onOpened_;
  engine::Vec2 lidClosed_{};
  engine::TweenHandle tween_;
  bool open_ = false;
};

}  // namespace Behaviours

namespace Views {

class LootBoxView final : public Veldmark::Views::AnimatedView {
 public:
  static void Describe(engine::ComponentType<LootBoxView>& type);

  engine::Ref<engine::ui::Text> topTextView;
  engine::Ref<engine::SceneObject> adButtonsContainer;
  engine::Ref<engine::SceneObject> defaultButtonsContainer;
  engine::Ref<engine::ui::Button> claimWithAdButton;
  engine::Ref<engine::ui::Button> simpleClaimButton;
  engine::Ref<engine::ui::Text> simpleClaimButtonText;
  engine::Ref<engine::ui::Button> continueButton;
  engine::Ref<engine::ui::Button> shopButton;
  engine::Ref<engine::ui::Image> thumbnail;
  engine::Ref<engine::SceneObject> thumbnailStart;
  engine::Ref<engine::SceneObject> thumbnailEnd;
  engine::Ref<engine::SceneObject> shineEffect;
  engine::Ref<Behaviours::LootBoxBehaviour> lootBox;
  engine::Ref<engine::SceneObject> lootBoxImage;
  engine::Ref<engine::SceneObject> lootBoxClosed;
  engine::Ref<engine::SceneObject> lootBoxOpened;
  // The shade over the part of the box not yet filled: a filled image
  // drawn from the top, covering 1 - level of the box.
  engine::Ref<engine::ui::Image> uiFillMask;

  // The fill level 0-1 the mask shows; 0 without a mask.
  void SetFillLevel(float level);
  float FillLevel() const;
};

}  // namespace Views
