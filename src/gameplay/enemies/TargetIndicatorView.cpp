/*
 * Keeps an interface marker over a moving world target and pins it to the border when the target
 * leaves it. OnEnabled turns the marker, safe-area and border sizes into two pairs of limits,
 * which stay fixed until the next enable. AfterFrame then carries the target's position from world
 * to screen to the border's local space, clamping in the last two. The distance to the player
 * affects only the scale.
 */
#include "gameplay/enemies/TargetIndicatorView.h"

#include <algorithm>

#include "core/EngineExtensions.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace Views {

namespace {

// Until the rect has been laid out there is no measured size to read, so its size field stands in.
engine::Vec2 SizeOf(const engine::ui::UiRect& rect) {
  return rect.IsLaidOut() ? rect.Size() : rect.size;
}

// std::clamp is undefined when the low bound exceeds the high one, so each axis orders its bounds
// first. A marker 100 wide in a border 60 wide gives limits 20 and -20, which become the range -20
// to 20.
engine::Vec2 Clamp(engine::Vec2 v, engine::Vec2 lo, engine::Vec2 hi) {
  return {std::clamp(v.x, std::min(lo.x, hi.x), std::max(lo.x, hi.x)),
          std::clamp(v.y, std::min(lo.y, hi.y), std::max(lo.y, hi.y))};
}

}  // namespace

void TargetIndicatorView::Describe(engine::ComponentType<TargetIndicatorView>& type) {
  type.Field("target", &TargetIndicatorView::target);
  type.Field("player", &TargetIndicatorView::player);
  type.Field("indicatorImage", &TargetIndicatorView::indicatorImage);
  type.Field("indicatorDirectionImage", &TargetIndicatorView::indicatorDirectionImage);
  type.Field("indicatorText", &TargetIndicatorView::indicatorText);
  type.Field("indicatorImageColor", &TargetIndicatorView::indicatorImageColor);
  type.Field("distanceLimitScaling", &TargetIndicatorView::distanceLimitScaling);
  type.Field("distanceLimitDissappearing", &TargetIndicatorView::distanceLimitDissappearing);
}

engine::ui::UiRect* TargetIndicatorView::Rect() const {
  return GetComponent<engine::ui::UiRect>();
}

engine::ui::UiRect* TargetIndicatorView::Border() const {
  engine::SceneObject* parent = Object().Parent();
  return parent != nullptr ? parent->GetComponent<engine::ui::UiRect>() : nullptr;
}

void TargetIndicatorView::OnEnabled() {
  const engine::ui::UiRect* rect = Rect();
  const engine::ui::UiRect* border = Border();
  if (rect == nullptr) return;
  const engine::Vec2 size = SizeOf(*rect);
  // The limits hold the marker's centre half its size inside each edge. With a marker 100 wide and
  // a safe area and border both 1920 wide, screen x runs from 50 to 1870 and border x from -910 to
  // 910.
  screenMin_ = size * 0.5f;
  const engine::Rect safe = engine::Screen::In(GetWorld()).SafeArea();
  screenMax_ = engine::Vec2{safe.width, safe.height} - screenMin_;
  const engine::Vec2 borderSize = border != nullptr ? SizeOf(*border) : size;
  rectMin_ = size * 0.5f - borderSize * 0.5f;
  rectMax_ = borderSize * 0.5f - size * 0.5f;
}

void TargetIndicatorView::AfterFrame() {
  engine::ui::Image* image = indicatorImage.Get();
  engine::ui::Text* text = indicatorText.Get();
  const engine::SceneObject* followed = target.Get();
  if (followed == nullptr) {
    if (image != nullptr) image->color.a = 0.0f;
    if (text != nullptr) text->color.a = 0.0f;
    return;
  }
  // Written back each frame because the branch above leaves alpha at zero while there is no
  // target.
  if (image != nullptr) image->color = indicatorImageColor;
  if (text != nullptr) text->color = engine::Color::White();

  if (!mainCamera_) mainCamera_ = engine::Camera::Main(GetWorld());
  engine::ui::UiRect* rect = Rect();
  const engine::Camera* camera = mainCamera_.Get();
  if (camera != nullptr && rect != nullptr) {
    const engine::Vec3 world = followed->GetTransform().Position();
    rawPosition_ = Extensions::EngineExtensions::WorldToScreenPointProjected(*camera, world);
    engine::ui::UiRect* border = Border();
    if (engine::ui::Image* arrow = indicatorDirectionImage.Get()) {
      // Tested on the raw point, since the clamped one below can lie inside the border even for a
      // target far outside it.
      const bool outside = border != nullptr && !border->ScreenRect().Contains(rawPosition_);
      arrow->Object().SetActive(outside);
    }
    const engine::Vec2 onScreen = Clamp(rawPosition_, screenMin_, screenMax_);
    engine::Vec2 anchored = border != nullptr ? border->ScreenToLocal(onScreen) : onScreen;
    anchored = Clamp(anchored, rectMin_, rectMax_);
    rect->position = anchored;
    clampedPosition_ = anchored;
    // At the exact centre there is no direction to normalise, so the arrow keeps its last
    // rotation. At (300, 0) its up axis becomes (-1, 0).
    if (engine::ui::Image* arrow = indicatorDirectionImage.Get();
        arrow != nullptr && engine::Length(anchored) > 0.0f) {
      // The arrow's up axis points back toward the centre.
      const engine::Vec2 up = -engine::Normalized(anchored);
      arrow->GetTransform().SetRotation(
          engine::Quat::FromToRotation(engine::Vec3::Up(), engine::Vec3{up.x, up.y, 0.0f}));
    }
  }

  const engine::SceneObject* from = player.Get();
  if (from == nullptr || rect == nullptr) return;
  distance_ =
      engine::Distance(followed->GetTransform().Position(), from->GetTransform().Position());
  if (distance_ < distanceLimitDissappearing) {
    rect->scale = {0.0f, 0.0f};
  } else if (distance_ < distanceLimitScaling) {
    // With the default limits a distance of 15 gives about 0.43 and 28 gives 0.8. The divisor is
    // above zero here, since a distance is never negative and this one is smaller than it.
    const float s = distance_ / distanceLimitScaling;
    rect->scale = {s, s};
  } else if (distance_ > distanceLimitScaling) {
    rect->scale = {1.0f, 1.0f};
  }
}

}  // namespace Views
