#pragma once
// A slider: a value between minValue and maxValue set by touching or
// dragging along its track. Each layout pass it stretches fillRect from the
// track's start to the value (by its anchors) and places handleRect at the
// value; the track is the handle's parent rect (else the fill's parent, else
// the slider's own). Dragging follows the finger at once, without the drag
// threshold. onValueChanged is raised with the new value whenever a touch or
// SetValue changes it.

#include "engine/core/Callback.h"
#include "engine/ui/LayoutDriver.h"
#include "engine/ui/Selectable.h"

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace engine::ui {

class UiRect;

class Slider final : public Selectable, public LayoutDriver {
 public:
  static void Describe(ComponentType<Slider>& type);

  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Ref<UiRect> fillRect;
  Ref<UiRect> handleRect;
  Direction direction = Direction::LeftToRight;
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  // The starting value; read the current one through Value().
  float value = 0.0f;
  CallbackList<float> onValueChanged;

  float Value() const { return Clamped(value); }
  void SetValue(float v);
  void SetValueWithoutNotify(float v) { value = Clamped(v); }
  // 0 at the track's start, 1 at its end.
  float NormalizedValue() const;
  void SetNormalizedValue(float t);

 protected:
  bool HandlesDrag() const override { return true; }
  bool UsesDragThreshold() const override { return false; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void DriveLayout(UiRect& rect) override;

 private:
  float Clamped(float v) const;
  void SetFromPointer(const PointerEvent& event);
  bool Horizontal() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  }
  bool Reversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  }
};

}  // namespace engine::ui
