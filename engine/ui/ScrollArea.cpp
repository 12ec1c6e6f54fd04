/*
 * Scrolls one content rect vertically within this object's rect. The drag handlers turn finger
 * movement into offset_, Animate measures the finger's speed during a drag and then coasts or
 * springs back from it, and DriveLayout writes offset_ into the content's position. The scroll
 * limit is worked out from the current rect sizes on each use, so it follows content that grows or
 * shrinks.
 */
#include "engine/ui/ScrollArea.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/ComponentRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {
namespace {

// How far content moves when pulled `over` past an end of a view `view`
// long: 1:1 at first, never more than the view.
float RubberBand(float over, float view) {
  if (view <= 0.0f) return 0.0f;
  // With a view of 100, a pull of 100 past the end moves the content (1 - 1 / 1.55) * 100, about
  // 35.
  return (1.0f - 1.0f / (std::fabs(over) * 0.55f / view + 1.0f)) * view * Sign(over);
}

}  // namespace

float ScrollArea::ViewHeight() const {
  const UiRect* rect = GetComponent<UiRect>();
  return rect != nullptr ? rect->Size().y : 0.0f;
}

float ScrollArea::MaxOffset() const {
  const UiRect* c = content.Get();
  if (c == nullptr) return 0.0f;
  return std::max(0.0f, c->Size().y - ViewHeight());
}

void ScrollArea::SetOffset(float offset) {
  offset_ = std::clamp(offset, 0.0f, MaxOffset());
  velocity_ = 0.0f;
  Notify();
}

float ScrollArea::NormalizedPosition() const {
  const float max = MaxOffset();
  // Content that fits counts as being at the top, which also avoids dividing by zero.
  if (max <= 0.0f) return 1.0f;
  return 1.0f - offset_ / max;
}

void ScrollArea::SetNormalizedPosition(float position) {
  SetOffset((1.0f - Clamp01(position)) * MaxOffset());
}

void ScrollArea::OnBeginDrag(const PointerEvent& event) {
  const UiRect* rect = GetComponent<UiRect>();
  if (rect == nullptr) return;
  dragging_ = true;
  velocity_ = 0.0f;
  // Keeps movement from before the drag out of the first speed Animate measures.
  previousOffset_ = offset_;
  dragStartOffset_ = offset_;
  dragStartY_ = rect->ScreenToLocal(event.position).y;
}

void ScrollArea::OnDrag(const PointerEvent& event) {
  const UiRect* rect = GetComponent<UiRect>();
  if (!dragging_ || rect == nullptr) return;
  // Moving the finger up moves the content up: a larger offset.
  float target = dragStartOffset_ + (rect->ScreenToLocal(event.position).y - dragStartY_);
  // Only the part beyond the limit is resisted: with a view of 300 and a limit of 200, a target of
  // 260 becomes about 229.7.
  const float clamped = std::clamp(target, 0.0f, MaxOffset());
  if (movement == Movement::Elastic) {
    target = clamped + RubberBand(target - clamped, ViewHeight());
  } else {
    target = clamped;
  }
  offset_ = target;
  Notify();
}

void ScrollArea::OnEndDrag(const PointerEvent& event) {
  (void)event;
  dragging_ = false;
}

void ScrollArea::OnDisabled() {
  dragging_ = false;
  velocity_ = 0.0f;
}

void ScrollArea::DriveLayout(UiRect& rect) {
  (void)rect;
  UiRect* c = content.Get();
  if (c == nullptr) return;
  // With anchors and pivot at the top, position.y is the content's distance above the viewport's
  // top edge.
  c->anchorMin.y = 1.0f;
  c->anchorMax.y = 1.0f;
  c->pivot.y = 1.0f;
  c->position.y = offset_;
}

void ScrollArea::Animate(UiRect& rect, float dt) {
  (void)rect;
  if (dt <= 0.0f) return;
  const float max = MaxOffset();
  if (dragging_) {
    // The coasting speed is what the finger did lately.
    const float speed = (offset_ - previousOffset_) / dt;
    // The cap keeps a frame longer than 0.1 s from overshooting the measured speed; a 0.02 s frame
    // blends in 20% of it.
    velocity_ = LerpUnclamped(velocity_, speed, std::min(dt * 10.0f, 1.0f));
    previousOffset_ = offset_;
    return;
  }
  const float clamped = std::clamp(offset_, 0.0f, max);
  if (offset_ != clamped && movement == Movement::Elastic) {
    offset_ = SmoothDamp(offset_, clamped, velocity_, elasticity, kInfinity, dt);
    if (std::fabs(offset_ - clamped) < 0.01f) {
      offset_ = clamped;
      velocity_ = 0.0f;
    }
  } else if (inertia && velocity_ != 0.0f) {
    // The power makes the decay independent of frame length: at a rate of 0.135, a speed of 1000
    // is down to 135 after one second.
    velocity_ *= std::pow(decelerationRate, dt);
    if (std::fabs(velocity_) < 1.0f) velocity_ = 0.0f;
    offset_ += velocity_ * dt;
    if (movement == Movement::Clamped && (offset_ < 0.0f || offset_ > max)) {
      offset_ = std::clamp(offset_, 0.0f, max);
      velocity_ = 0.0f;
    }
  } else {
    velocity_ = 0.0f;
    offset_ = clamped;
  }
  previousOffset_ = offset_;
  Notify();
}

void ScrollArea::Notify() {
  if (offset_ == notifiedOffset_) return;
  // Stored before the call, so a listener that sets the same offset again does not raise the event
  // endlessly.
  notifiedOffset_ = offset_;
  onValueChanged.Invoke(NormalizedPosition());
}

void ScrollArea::Describe(ComponentType<ScrollArea>& type) {
  type.Field("content", &ScrollArea::content)
      .Field("movement", &ScrollArea::movement)
      .Field("elasticity", &ScrollArea::elasticity)
      .Field("inertia", &ScrollArea::inertia)
      .Field("decelerationRate", &ScrollArea::decelerationRate);
  type.Operation("SetNormalizedPosition", &ScrollArea::SetNormalizedPosition);
}

}  // namespace engine::ui
