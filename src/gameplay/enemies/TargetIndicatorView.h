#pragma once
// TargetIndicatorView: an interface marker that follows a world target and
// sticks to the screen's edge when the target is off screen. It sits on a
// UiRect whose parent's rect is its border; its anchors are expected at the
// parent's centre (the anchored position is the offset from it).
//
// When enabled it measures the screen (the safe area, less half its own
// size) and the border. After every frame's other work, with a target: the
// image shows in its colour and the text in white; the target's screen point
// (WorldToScreenPointProjected on the main camera) is clamped to the screen,
// then the marker's anchored position to the border; the arrow shows only
// when the point lies outside the border, its up axis pointing back toward
// the centre; and the marker scales with the target's distance from the
// player: 0 nearer than 15, distance / 35 nearer than 35, 1 beyond (left as
// it was at exactly 35). Without a target the image and text are fully
// transparent. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace engine {
template <typename T>
class ComponentType;
class Camera;
namespace ui {
class Image;
class Text;
class UiRect;
}  // namespace ui
}  // namespace engine

namespace Views {

class TargetIndicatorView : public engine::Component {
 public:
  static void Describe(engine::ComponentType<TargetIndicatorView>& type);

  engine::Ref<engine::SceneObject> target;  // what the marker follows
  engine::Ref<engine::SceneObject> player;  // distances are measured from it
  engine::Ref<engine::ui::Image> indicatorImage;
  engine::Ref<engine::ui::Image> indicatorDirectionImage;  // the arrow
  engine::Ref<engine::ui::Text> indicatorText;
  engine::Color indicatorImageColor = engine::Color::White();
  float distanceLimitScaling = 35;
  float distanceLimitDissappearing = 15;

  // Last frame's results, for the interface and tests.
  engine::Vec2 ScreenMin() const { return screenMin_; }
  engine::Vec2 ScreenMax() const { return screenMax_; }
  engine::Vec2 RawPosition() const { return rawPosition_; }
  engine::Vec2 ClampedPosition() const { return clampedPosition_; }
  float Distance() const { return distance_; }

 protected:
  void OnEnabled() override;
  void AfterFrame() override;

 private:
  engine::ui::UiRect* Rect() const;
  engine::ui::UiRect* Border() const;

  static inline engine::Ref<engine::Camera> mainCamera_{};  // cached on first use
  engine::Vec2 screenMin_{}, screenMax_{}, rectMin_{}, rectMax_{};
  float distance_ = 0;
  engine::Vec2 rawPosition_{}, clampedPosition_{};
};

}  // namespace Views
