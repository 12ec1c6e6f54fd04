#pragma once
// A vertical scroll area: the object's UiRect is the viewport; `content` (a
// rect under it, usually sized by a VerticalLayout that fits its height)
// scrolls up and down when dragged. Put a Mask on the viewport to clip the
// content to it. The viewport catches touches over its whole rect.
//
// Each layout pass the area keeps the content's top edge at its own top edge,
// raised by Offset() (0: the content's top shows; MaxOffset(): its bottom
// shows). Elastic movement lets a drag pull past either end against growing
// resistance and springs back over `elasticity` seconds; Clamped stops at the
// ends. After a release the content coasts (inertia), its speed falling to
// decelerationRate of itself each second. Movement runs on real time.
// onValueChanged reports NormalizedPosition() whenever the offset changes.

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/ui/LayoutDriver.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace engine::ui {

class UiRect;

class ScrollArea final : public Component, public PointerHandler, public LayoutDriver {
 public:
  static void Describe(ComponentType<ScrollArea>& type);

  enum class Movement { Clamped, Elastic };

  Ref<UiRect> content;
  Movement movement = Movement::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  CallbackList<float> onValueChanged;

  // How far the content is scrolled up, in the viewport's units.
  float Offset() const { return offset_; }
  void SetOffset(float offset);
  // Content height beyond the viewport's (0 when the content fits).
  float MaxOffset() const;
  // 1 at the top, 0 at the bottom.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float position);
  // Viewport units per second, positive while scrolling towards the bottom.
  float Velocity() const { return velocity_; }
  void StopMovement() { velocity_ = 0.0f; }
  bool IsDragging() const { return dragging_; }

 protected:
  bool HandlesDrag() const override { return true; }
  bool CatchesTouchesInRect() const override { return true; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void DriveLayout(UiRect& rect) override;
  void Animate(UiRect& rect, float realSeconds) override;
  void OnDisabled() override;

 private:
  float ViewHeight() const;
  void Notify();

  float offset_ = 0.0f;
  float velocity_ = 0.0f;
  float previousOffset_ = 0.0f;
  float dragStartOffset_ = 0.0f;
  float dragStartY_ = 0.0f;
  float notifiedOffset_ = 0.0f;  // the offset last reported
  bool dragging_ = false;
};

}  // namespace engine::ui
