#pragma once
// Base of the elements a touch operates: Button and Slider. It has three
// looks, applied to its target graphic (the Graphic on its object when
// targetGraphic is empty) at every layout pass:
//   Normal, Pressed (while a touch holds it), Disabled (not interactable, or
//   an opacity group above forbids interaction).
// Each look is a tint (multiplied into the graphic's colour) and, for an
// Image, an optional picture swapped in (empty keeps the image's own).
//
// Pressing an interactable selectable makes it the event system's selected
// element. A disabled one still catches the touch (it is part of the
// interface) but does nothing with it.

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
template <typename T>
class ComponentType;
}  // namespace engine

namespace engine::ui {

class Graphic;

class Selectable : public Component, public PointerHandler {
 public:
  static void Describe(ComponentType<Selectable>& type);

  enum class State { Normal, Pressed, Disabled };

  bool interactable = true;
  Ref<Graphic> targetGraphic;
  Color normalColor = Color::White();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor{0.6f, 0.6f, 0.6f, 0.5f};
  std::string pressedPicture;
  std::string disabledPicture;

  // interactable, enabled, active, and allowed by the opacity groups above.
  bool IsInteractable() const;
  void SetInteractable(bool on) { interactable = on; }
  State CurrentState() const;
  bool IsPressed() const { return pressed_; }
  // The graphic the looks apply to (targetGraphic, else its own).
  Graphic* LookTarget() const;

 protected:
  friend class CanvasSystem;

  bool HandlesPress() const override { return true; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDisabled() override;

  // Writes the current look into the target graphic.
  void ApplyLook();

 private:
  bool pressed_ = false;
};

}  // namespace engine::ui
