/*
 * Keeps a number within a range and ties it to a touch position and to the anchors of a fill and a
 * handle. A press or drag becomes a fraction of the track, then a value through SetValue, which
 * raises the event on a change; DriveLayout turns the value back into a fraction for the anchors.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {

float Slider::Clamped(float v) const {
  // The limits may be given in either order, but std::clamp needs the lower one first. NaN and
  // both infinities become the lower limit.
  const float lo = std::min(minValue, maxValue);
  const float hi = std::max(minValue, maxValue);
  v = std::clamp(std::isfinite(v) ? v : lo, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
  const float next = Clamped(v);
  if (next == Value()) {
    // The field is written even without an event, replacing a stored number that was out of range
    // or not yet rounded.
    value = next;
    return;
  }
  value = next;
  onValueChanged.Invoke(next);
}

float Slider::NormalizedValue() const {
  if (maxValue == minValue) return 0.0f;
  // Also works for a range that runs downwards: from 10 to 0, a value of 7.5 gives -2.5 / -10 =
  // 0.25.
  return Clamp01((Value() - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float t) {
  SetValue(minValue + (maxValue - minValue) * Clamp01(t));
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  // The value jumps to the pressed point at once, without waiting for a drag.
  if (IsInteractable()) SetFromPointer(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (IsInteractable()) SetFromPointer(event);
}

void Slider::SetFromPointer(const PointerEvent& event) {
  const UiRect* track = nullptr;
  // The handle's parent is preferred, then the fill's, because their anchors are fractions of that
  // parent; measuring in the same rect lines the handle up with the finger.
  for (const Ref<UiRect>& part : {handleRect, fillRect}) {
    if (part && part->Object().Parent() != nullptr) {
      track = part->Object().Parent()->GetComponent<UiRect>();
      if (track != nullptr) break;
    }
  }
  if (track == nullptr) track = GetComponent<UiRect>();
  if (track == nullptr) return;
  const Vec2 local = track->ScreenToLocal(event.position);
  const Rect r = track->LocalRect();
  float t = Horizontal() ? (r.width > 0.0f ? (local.x - r.x) / r.width : 0.0f)
                         : (r.height > 0.0f ? (local.y - r.y) / r.height : 0.0f);
  // On a track 200 wide, a touch 50 from the left gives 0.25, or 0.75 when reversed.
  if (Reversed()) t = 1.0f - t;
  SetNormalizedValue(t);
}

void Slider::DriveLayout(UiRect& rect) {
  (void)rect;
  const float t = NormalizedValue();
  // At t = 0.25 the fill spans 0 to 0.25 with the handle at 0.25; reversed, it spans 0.75 to 1
  // with the handle at 0.75.
  const float start = Reversed() ? 1.0f - t : 0.0f;
  const float end = Reversed() ? 1.0f : t;
  const float at = Reversed() ? 1.0f - t : t;
  if (UiRect* fill = fillRect.Get()) {
    fill->anchorMin = Horizontal() ? Vec2{start, 0.0f} : Vec2{0.0f, start};
    fill->anchorMax = Horizontal() ? Vec2{end, 1.0f} : Vec2{1.0f, end};
  }
  if (UiRect* handle = handleRect.Get()) {
    handle->anchorMin = Horizontal() ? Vec2{at, 0.0f} : Vec2{0.0f, at};
    handle->anchorMax = Horizontal() ? Vec2{at, 1.0f} : Vec2{1.0f, at};
  }
}

void Slider::Describe(ComponentType<Slider>& type) {
  type.Inherit<Selectable>();
  type.Field("fillRect", &Slider::fillRect)
      .Field("handleRect", &Slider::handleRect)
      .Field("direction", &Slider::direction)
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("value", &Slider::value);
  type.Operation("SetValue", &Slider::SetValue);
}

}  // namespace engine::ui
